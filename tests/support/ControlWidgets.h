#pragma once

// The Qt widgets behind the framework's controls, for tests that look at or act on what Qt
// shows; the one place where a test reaches below a control.
#include "controls/Button.h"
#include "controls/ControlWidget.h"
#include "controls/Memo.h"

class QPlainTextEdit;
class QPushButton;

// WidgetOf(control), from the framework, reaches any control's widget.
QPushButton& PushButtonOf(const TButton& button);
QPlainTextEdit& EditorOf(const TMemo& memo);

// Presses a button as a click of the mouse does.
void Press(const TButton& button);
