#include "application/StartFailure.h"

#include "application/Messages.h"
#include "system/LocalSocket.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The platform the user asks Qt for; Qt tries its own choice when it is empty.
std::string AskedPlatform()
{
    return Environment("QT_QPA_PLATFORM");
}

std::string FirstLine(const std::string& text)
{
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
    {
        return std::string();
    }
    const auto end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The file the X libraries take the authorization from, as the user would look for it.
std::string AuthorizationSource()
{
    if (const char* file = std::getenv("XAUTHORITY"); file != nullptr)
    {
        return *file != '\0' ? std::string("XAUTHORITY=") + file
                             : InUserLanguage(TMessage::EmptyVariable, {"XAUTHORITY"});
    }
    return Environment("HOME") + "/.Xauthority";
}

// The display that variable names, as NamedDisplay gives it.
std::string DisplayIn(const char* variable)
{
    const std::string display = Environment(variable);
    return display.empty() ? InUserLanguage(TMessage::EmptyVariable, {variable})
                           : variable + ("=" + display);
}

// The variable that names the display of platform.
const char* DisplayVariable(std::string_view platform)
{
    return platform.starts_with("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
}

// The platform that a message of the plugin loader names, in its first quotes.
std::string NamedPlatform(const std::string& text)
{
    const auto open = text.find('"');
    const auto close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

// The plugin loader's reason. A platform that it found but could not start is, as a rule,
// kept from starting by its display, which is named then: Qt's platform for Wayland, reaching
// a socket that is no compositor, gives up so.
std::string DescribeLoaderFailure(const THeldStart::Message& message)
{
    std::string reason = FirstLine(message.Text);
    const std::string platform = NamedPlatform(reason);
    if (message.Says != TQtSays::PlatformFoundButNotStarted || platform.empty())
    {
        return reason;
    }
    return InUserLanguage(TMessage::PlatformCouldNotStart,
                          {platform, DisplayIn(DisplayVariable(platform))});
}

// Why the Wayland display that WAYLAND_DISPLAY names could not be reached, found as the
// Wayland client library looks for it: a name without a leading slash is a socket in
// XDG_RUNTIME_DIR, and no name is "wayland-0" there.
std::string WaylandFault()
{
    const std::string named = DisplayIn("WAYLAND_DISPLAY");
    std::string path = Environment("WAYLAND_DISPLAY");
    if (path.empty())
    {
        path = "wayland-0";
    }
    if (!path.starts_with('/'))
    {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
        {
            return InUserLanguage(TMessage::WaylandNeedsRuntimeDirectory, {named});
        }
        path = runtime + "/" + path;
    }
    switch (ProbeLocalSocket(path))
    {
    case TLocalSocketState::Missing:
        return InUserLanguage(TMessage::WaylandSocketMissing, {named, path});
    case TLocalSocketState::NoSocket:
        return InUserLanguage(TMessage::WaylandNoSocket, {named, path});
    case TLocalSocketState::NobodyListens:
        return InUserLanguage(TMessage::WaylandNothingListens, {named, path});
    case TLocalSocketState::Answers:
        break;
    }
    return InUserLanguage(TMessage::WaylandNoCompositor, {named, path});
}

} // namespace

std::string XDisplayFault()
{
    if (Environment("DISPLAY").empty())
    {
        return InUserLanguage(TMessage::NoDisplaySet, {"DISPLAY"});
    }
    return InUserLanguage(TMessage::DisplayCannotBeOpened, {DisplayIn("DISPLAY")});
}

std::string NamedDisplay(std::string_view platform)
{
    return DisplayIn(DisplayVariable(platform));
}

std::string DescribeStartFailure(const THeldStart& held, const std::string& fatal)
{
    const std::string refusal = FirstLine(held.Written);
    if (!refusal.empty() && QtSaysSo(held.Written, TQtSays::AuthorizationRefused))
    {
        return InUserLanguage(TMessage::DisplayRefusedAuthorization,
                              {NamedDisplay(AskedPlatform()), AuthorizationSource(), refusal});
    }
    // Qt tries the platforms it is given, or its own choice, one after the other: Wayland's
    // first where the session is one, then X's. Each that could not reach its display is
    // named with the reason.
    const auto said = [&held](TQtSays says)
    {
        return std::any_of(held.Messages.begin(), held.Messages.end(),
                           [says](const auto& message) { return message.Says == says; });
    };
    // A Wayland platform that reached a socket but no compositor there gives up, and the
    // plugin loader says that it could not start.
    const bool noWayland = said(TQtSays::NoWaylandDisplay) ||
                           std::any_of(held.Messages.begin(), held.Messages.end(),
                                       [](const auto& message)
                                       {
                                           return message.Says ==
                                                      TQtSays::PlatformFoundButNotStarted &&
                                                  NamedPlatform(message.Text).starts_with("wayland");
                                       });
    const bool noX = said(TQtSays::NoXDisplay);
    if (noWayland && noX)
    {
        return InUserLanguage(TMessage::NeitherDisplayOpens, {WaylandFault(), XDisplayFault()});
    }
    if (noWayland)
    {
        return InUserLanguage(TMessage::WaylandDisplayCannotBeOpened, {WaylandFault()});
    }
    if (noX)
    {
        return XDisplayFault();
    }
    for (const THeldStart::Message& message : held.Messages)
    {
        if (message.Says == TQtSays::ConnectionBroke ||
            message.Says == TQtSays::WaylandConnectionBroke)
        {
            const char* variable =
                message.Says == TQtSays::WaylandConnectionBroke ? "WAYLAND_DISPLAY" : "DISPLAY";
            return InUserLanguage(TMessage::ConnectionBrokeDuringStart, {DisplayIn(variable)});
        }
    }
    // Qt's plugin loader says why a platform could not be loaded, as a warning or, in newer
    // versions, as information; a platform that loaded and gave up says why in its fatal
    // message.
    const auto& messages = held.Messages;
    const auto fromLoader = std::find_if(
        messages.rbegin(), messages.rend(),
        [](const auto& message) { return message.Category == "qt.qpa.plugin" && !message.Debug; });
    if (fromLoader != messages.rend())
    {
        return DescribeLoaderFailure(*fromLoader);
    }
    if (std::string reason = FirstLine(fatal); !reason.empty())
    {
        return reason;
    }
    const auto warning = std::find_if(messages.rbegin(), messages.rend(),
                                      [](const auto& message) { return !message.Debug; });
    if (warning != messages.rend())
    {
        return FirstLine(warning->Text);
    }
    return InUserLanguage(TMessage::EndedDuringStart);
}
