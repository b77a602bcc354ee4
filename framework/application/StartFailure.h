#pragma once

#include "application/QtMessageTable.h"

#include <string>
#include <string_view>
#include <vector>

// What the window system printed while it started, held back by the start guard.
struct THeldStart
{
    struct Message
    {
        // The logging category, such as "qt.qpa.plugin", or "default".
        std::string Category;
        std::string Text;
        // A debugging message, which tells how Qt went about its start rather than what
        // went wrong.
        bool Debug = false;
        TQtSays Says = TQtSays::Nothing;
    };

    // Qt's messages, in order.
    std::vector<Message> Messages;
    // What the libraries below Qt wrote to stderr themselves, such as libX11, which writes
    // there the reason that an X server gave for refusing the connection.
    std::string Written;
};

// The display that the environment names for a platform of Qt's ("xcb", "wayland"), as the
// user set it: "DISPLAY=:1" or "WAYLAND_DISPLAY=wayland-0", or "DISPLAY (empty)", in the
// user's language, when it is not set.
std::string NamedDisplay(std::string_view platform);

// Why the X display that DISPLAY names could not be reached: none is set, or the one it names
// cannot be opened; in the user's language.
std::string XDisplayFault();

// Why the window system could not start, from what it printed while it tried and from fatal,
// the fatal message of Qt's that ended it (empty when something else ended the process): the
// display when it could not be reached, the authorization when the display refused it, else
// Qt's own reason.
std::string DescribeStartFailure(const THeldStart& held, const std::string& fatal);
