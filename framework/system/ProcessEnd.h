#pragma once

// Ends the process at once with status: no exit handler runs and nothing is torn down, for a
// window system that never came up or is gone.
[[noreturn]] void EndProcessNow(int status);
