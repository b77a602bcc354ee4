#pragma once

#include <string>

// Ends the program at once with status 1 and one line on stderr, "ziffernreigen: reason",
// for a window system that never came up or is gone: nothing is torn down. A second caller,
// such as Qt's event thread reporting the same broken connection, waits until the process
// is gone. In a build with LeakSanitizer the leak check runs first, so that these ways out
// are checked for leaks like every other.
[[noreturn]] void EndWithOneLine(const std::string& reason);
