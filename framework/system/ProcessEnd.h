#pragma once

#include <string_view>

// The name the program was started by, without its folder ("ziffernreigen"), as it begins each
// line the program says outside its windows.
std::string_view ProgramName();

// Ends the process at once with status: no exit handler runs and nothing is torn down, for a
// window system that never came up or is gone.
[[noreturn]] void EndProcessNow(int status);
