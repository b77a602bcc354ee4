#pragma once

#include <optional>
#include <string>

// The smallest and largest scale factor the window is shown at. Beyond them Qt gives a window
// of no pixels, or one larger than an X server can hold, and never shows it.
inline constexpr double SmallestScaleFactor = 0.1;
inline constexpr double LargestScaleFactor = 10;

// Why the scale factors that the environment sets for Qt (QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS) give no window or not the scale asked for, naming the variable;
// nothing when they are usable. Every value that is no factor from the smallest to the
// largest is refused, a word such as "abc" or a decimal comma as in "1,5" as much as "nan";
// an empty value is no value.
std::optional<std::string> UnusableScaleFactor();
