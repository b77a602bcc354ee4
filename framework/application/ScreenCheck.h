#pragma once

#include <optional>
#include <string>

// The fewest bits of colour a screen needs for the program's window: Qt paints into an image
// of the screen's own format, and it has none for a screen of 8 bits or fewer (such as an X
// server's PseudoColor screen), so every painter it opens there fails.
inline constexpr int FewestColourBits = 15;

// Why the started window system cannot show the program's window: it has no screen, or its
// screen has no size or too few colours; nothing when it can.
std::optional<std::string> UnusableScreen();
