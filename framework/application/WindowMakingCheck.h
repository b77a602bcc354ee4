#pragma once

#include <optional>
#include <string>

// Why the system makes no window for the program although Qt has started, in the user's
// language; nothing when a window can be made.
std::optional<std::string> UnusableWindowMaking();
