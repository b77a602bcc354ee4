#pragma once

#include <string_view>

// What a message of Qt's, or a line that a library below it wrote to stderr, tells the start
// guard. Qt offers no fact for these, only its words, so they are told apart by their English
// texts, in one table.
enum class TQtSays
{
    // Nothing the guard acts on: the message goes on as it came.
    Nothing,
    // The connection to the X display broke, or to one Qt does not name; Qt ends the process
    // right after it says so. The start then ends with the display named, the running
    // program with "the connection to the display was lost".
    ConnectionBroke,
    // The same for the connection to the Wayland display.
    WaylandConnectionBroke,
    // A thread could not be started, for which Qt would wait for ever: the program ends with
    // what ran out.
    NoThread,
    // A notice that tells the user nothing about the program, which a good start keeps quiet:
    // Qt takes a runtime folder of its own when XDG_RUNTIME_DIR is not set.
    RuntimeFolderTaken,
    // The plugin loader found a platform, named in quotes, that gave up while it started, as
    // Qt's platforms do when they cannot reach their display. When Qt went on to another one
    // that started, what it said of the one before is no news.
    PlatformFoundButNotStarted,
    // The X platform could not connect to the display DISPLAY names.
    NoXDisplay,
    // The Wayland platform could not connect to the display WAYLAND_DISPLAY names.
    NoWaylandDisplay,
    // libX11 writes the reason an X server gave for refusing the connection; a server that
    // wants another authorization says so in these words.
    AuthorizationRefused,
};

// What text, a message of Qt's, says: the first entry of the table that matches, else Nothing.
TQtSays WhatQtSays(std::string_view text);

// Whether text holds the words of an entry that says says.
bool QtSaysSo(std::string_view text, TQtSays says);
