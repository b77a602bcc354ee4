#pragma once

// Conversions between the framework's values and Qt's; used only inside the framework.

#include "base/Graphics.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);

QPalette::ColorRole ToColorRole(TColor color);
QFont ToQFont(const TFont& font);
QImage ToQImage(const TIcon& icon);

// What assistive technology is told a widget is, where Qt's own guess is wrong: a form's
// window is a frame, not a filler, and a panel a panel, not a frame.
enum class TAccessibleRole
{
    Window,
    Panel,
    // A piece of a control, such as the visible area of a memo: never focused on its own.
    Part,
};
void AnnounceAs(QWidget& widget, TAccessibleRole role);

// Runs an event handler so that nothing it throws unwinds through Qt's event loop: what the
// handler wrote into the memos of origin's window is taken back, the failure is shown in an
// error dialog, modal to that window, and the program carries on.
void DispatchEvent(QWidget& origin, const std::function<void()>& handler);

// Ends the event loop. Asked from inside an event handler, it ends it once the event is over,
// so that a failure of that handler is still shown to the user.
void QuitEventLoop();
