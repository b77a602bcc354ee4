#pragma once

// What assistive technology is told a widget is.

class QWidget;

// The roles where Qt's own guess is wrong: a form's window is a frame, not a filler, and a
// panel a panel, not a frame.
enum class TAccessibleRole
{
    Window,
    Panel,
    // A piece of a control, such as the visible area of a memo: never focused on its own.
    Part,
};
void AnnounceAs(QWidget& widget, TAccessibleRole role);
