#include "application/ScreenCheck.h"

#include "application/Messages.h"
#include "application/StartFailure.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<std::string> UnusableScreen()
{
    const std::string platform = QGuiApplication::platformName().toStdString();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
    {
        return InUserLanguage(TMessage::PlatformOffersNoScreen, {platform});
    }
    const std::string display = NamedDisplay(platform);
    // Qt's Wayland platform makes up a screen of no size when the compositor announces none,
    // as when the socket it reached is no compositor at all.
    if (screen->geometry().isEmpty())
    {
        return InUserLanguage(TMessage::DisplayOffersNoScreen, {display});
    }
    if (screen->depth() < FewestColourBits)
    {
        return InUserLanguage(TMessage::TooFewColourBits, {display, std::to_string(screen->depth()),
                                                           std::to_string(FewestColourBits)});
    }
    return std::nullopt;
}
