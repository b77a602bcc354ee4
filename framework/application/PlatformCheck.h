#pragma once

#include <optional>
#include <string>

// Why the platform that the environment asks Qt for (QT_QPA_PLATFORM, a list of names with
// their options, "offscreen:configfile=screen.json;xcb") is no place for the program's
// window, naming it; nothing when every platform in the list is one. The offscreen and minimal
// platforms draw the window where nobody can see it, and the program would then run unseen
// until it is killed; the vnc platform offers it to anyone who reaches the machine on the
// network, without a password. Checked before Qt starts, so that the vnc platform never
// listens; a platform later in the list counts too, as Qt goes on to it when one before fails.
std::optional<std::string> UnusableAskedPlatform();

// The same for the platform that Qt started: its own name, whatever chose it.
std::optional<std::string> UnusableStartedPlatform();
