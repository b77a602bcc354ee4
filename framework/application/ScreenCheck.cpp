#include "application/ScreenCheck.h"

#include "application/StartFailure.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<std::string> UnusableScreen()
{
    const std::string platform = QGuiApplication::platformName().toStdString();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
    {
        return "the platform " + platform + " offers no screen";
    }
    const std::string display = NamedDisplay(platform);
    // Qt's Wayland platform makes up a screen of no size when the compositor announces none,
    // as when the socket it reached is no compositor at all.
    if (screen->geometry().isEmpty())
    {
        return "the display " + display + " offers no screen";
    }
    if (screen->depth() < FewestColourBits)
    {
        return "the display " + display + " has a colour depth of " +
               std::to_string(screen->depth()) + " bits; the program needs at least " +
               std::to_string(FewestColourBits);
    }
    return std::nullopt;
}
