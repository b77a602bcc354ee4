#pragma once

#include "application/StartupOutput.h"

#include <string>
#include <string_view>

// The display that the environment names for a platform of Qt's ("xcb", "wayland"), as the
// user set it: "DISPLAY=:1" or "WAYLAND_DISPLAY=wayland-0", or "DISPLAY (empty)", in the
// user's language, when it is not set.
std::string NamedDisplay(std::string_view platform);

// Whether a message of Qt's says that the connection to the display broke, which ends Qt.
bool IsBrokenConnection(const std::string& message);

// Why the window system could not start, from what it printed while it tried and from fatal,
// the fatal message of Qt's that ended it (empty when something else ended the process): the
// display when it could not be reached, the authorization when the display refused it, else
// Qt's own reason.
std::string DescribeStartFailure(const TStartupOutput& held, const std::string& fatal);
