#pragma once

// The widget of a button, and the keys it takes beyond Qt's own.

#include "controls/Button.h"
#include "controls/ControlWidget.h"

#include <QPushButton>

// Qt presses a focused button with Space only; Enter presses it as well here. A button
// pressed by its Alt letter clicks at once and leaves the focus where it was, so that
// typing goes on in the same control. Done by a filter on Qt's own button rather than by a
// class of widget of its own: each class derived from a widget carries a table of all of the
// widget's virtual functions, and the dynamic linker looks up every one of them by name when
// the program starts.
std::unique_ptr<QPushButton> MakePushButton(QWidget* parent);

// The widget that draws button.
inline QPushButton& PushButtonOf(const TButton& button)
{
    // A button's widget is the one MakePushButton made.
    return static_cast<QPushButton&>(WidgetOf(button));
}
