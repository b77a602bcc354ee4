#pragma once

#include <string>
#include <vector>

// What the window system printed while it started, held back.
struct TStartupOutput
{
    struct Message
    {
        // The logging category, such as "qt.qpa.plugin", or "default".
        std::string Category;
        std::string Text;
        // A debugging message, which tells how Qt went about its start rather than what
        // went wrong.
        bool Debug = false;
    };

    // Qt's messages, in order.
    std::vector<Message> Messages;
    // What the libraries below Qt wrote to stderr themselves, such as libX11, which writes
    // there the reason that an X server gave for refusing the connection.
    std::string Written;
};

// Holds back all that the window system's start prints, Qt's messages and what is written to
// stderr, until ReleaseStartupOutput: if the start fails, Qt would print several lines and
// abort with a core dump, and the user gets one plain line with the reason instead. That is
// so also when a library ends the process during the start (Qt's Wayland platform calls
// exit) and when no thread can be started. With QT_DEBUG_PLUGINS set, everything held is
// printed before that line.
void HoldStartupOutput();

// Gives back what was held, in order, and hands Qt's later messages to the running watch.
void ReleaseStartupOutput();

// Ends a start that cannot go on with "cannot open the program's window: reason", in the user's
// language.
[[noreturn]] void RefuseStart(const std::string& reason);
