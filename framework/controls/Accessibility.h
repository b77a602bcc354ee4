#pragma once

// What assistive technology is told a widget is.

class QString;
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

// Tells a screen reader, once it has finished what it is saying, the text that has just
// appeared in a widget, without moving the focus there. Qt offers this from 6.8 on; with
// an older Qt nothing is said.
void AnnouncePolitely(QWidget& source, const QString& message);
