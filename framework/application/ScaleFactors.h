#pragma once

#include <optional>
#include <string>

// The smallest and largest scale factor the window is shown at. Beyond them Qt gives a window
// of no pixels, or one larger than an X server can hold, and never shows it.
inline constexpr double SmallestScaleFactor = 0.1;
inline constexpr double LargestScaleFactor = 10;

// Why the scale factors that the environment sets for Qt (QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS) give no window, naming the variable; nothing when they are usable.
// A value that Qt itself would not take, such as a word or an empty entry, is left to Qt,
// which passes over it.
std::optional<std::string> UnusableScaleFactor();
