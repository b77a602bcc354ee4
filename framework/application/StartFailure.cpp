#include "application/StartFailure.h"

#include "application/Messages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{

bool Says(const std::string& text, std::string_view words)
{
    const auto found = std::search(text.begin(), text.end(), words.begin(), words.end(),
                                   [](char left, char right)
                                   {
                                       return std::tolower(static_cast<unsigned char>(left)) ==
                                              std::tolower(static_cast<unsigned char>(right));
                                   });
    return found != text.end();
}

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

// libX11 writes the reason an X server gave for a refused connection to stderr; a server
// that wants another authorization says so in words such as these.
bool RefusedAuthorization(const std::string& written)
{
    return Says(written, "authoriz") || Says(written, "cookie");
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

// The plugin loader's reason. A platform that it found but could not start is, as a rule,
// kept from starting by its display, which is named then: Qt's platform for Wayland, reaching
// a socket that is no compositor, gives up so.
std::string DescribeLoaderFailure(const std::string& message)
{
    std::string reason = FirstLine(message);
    const auto open = reason.find('"');
    const auto close = open == std::string::npos ? open : reason.find('"', open + 1);
    if (!Says(reason, "even though it was found") || close == std::string::npos)
    {
        return reason;
    }
    const std::string platform = reason.substr(open + 1, close - open - 1);
    return InUserLanguage(TMessage::PlatformCouldNotStart,
                          {platform, DisplayIn(DisplayVariable(platform))});
}

} // namespace

std::string NamedDisplay(std::string_view platform)
{
    return DisplayIn(DisplayVariable(platform));
}

bool IsBrokenConnection(const std::string& message)
{
    // The X platform says "The X11 connection broke", the Wayland platform "The Wayland
    // connection broke" or, for other errors, "experienced a fatal error".
    return Says(message, "connection broke") ||
           (Says(message, "connection") && Says(message, "fatal error"));
}

std::string DescribeStartFailure(const TStartupOutput& held, const std::string& fatal)
{
    const std::string refusal = FirstLine(held.Written);
    if (!refusal.empty() && RefusedAuthorization(held.Written))
    {
        return InUserLanguage(TMessage::DisplayRefusedAuthorization,
                              {NamedDisplay(AskedPlatform()), AuthorizationSource(), refusal});
    }
    for (const TStartupOutput::Message& said : held.Messages)
    {
        const std::string& message = said.Text;
        if (Says(message, "could not connect to display") ||
            Says(message, "failed to create wl_display"))
        {
            const char* variable = DisplayVariable(AskedPlatform());
            if (Environment(variable).empty())
            {
                return InUserLanguage(TMessage::NoDisplaySet, {variable});
            }
            return InUserLanguage(TMessage::DisplayCannotBeOpened, {DisplayIn(variable)});
        }
        if (IsBrokenConnection(message))
        {
            const char* variable = Says(message, "wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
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
        return DescribeLoaderFailure(fromLoader->Text);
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
