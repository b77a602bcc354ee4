#pragma once

// The Qt widgets behind the framework's controls, for tests that look at or act on what Qt
// shows; the one place where a test reaches below a control.
#include "controls/Button.h"
#include "controls/ControlWidget.h"
#include "controls/Memo.h"

class QPlainTextEdit;
class QPushButton;

// WidgetOf(control), from the framework, reaches any control's widget; WidgetAs reaches it as
// the Qt class W that draws it, for any control class, a test's own included:
// WidgetAs<QFrame>(gauge). It fails the test's cast where the widget is of another class.
template <class W> W& WidgetAs(const TControl& control)
{
    return dynamic_cast<W&>(WidgetOf(control));
}

// The widgets of the framework's controls that the tests look at most.
QPushButton& PushButtonOf(const TButton& button);
QPlainTextEdit& EditorOf(const TMemo& memo);

// Presses a button as a click of the mouse does.
void Press(const TButton& button);
