#pragma once

#include <optional>
#include <string>

// The files the program needs free when Qt starts: on Qt 6.4 and an X server its start holds
// at most 10 open at once (standard streams, the X connection, Qt's event and wake-up
// descriptors, and the files of its plugins, fonts and cursor themes), Qt 6.8 needs more, and
// the running program opens further fonts and plugins. Below that, Qt hangs, ends in GLib with
// a signal, blames a missing platform plugin or opens with warnings, so the start is refused
// at about three times the files measured.
inline constexpr int FewestFreeFiles = 32;

// Why the process cannot open the files the window system needs: its limit of open files
// leaves too few of them free; nothing when it leaves enough.
std::optional<std::string> TooFewFreeFiles();
