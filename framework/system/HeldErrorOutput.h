#pragma once

#include <string>

// Sends what is written to standard error into memory from now on, so that nothing reaches
// the user before the start has succeeded or failed; a sanitizer's report still reaches the
// real standard error. Without a place to hold it, the output goes to the user as it comes.
void HoldErrorOutput();

// Puts the real standard error back and returns what was written to it meanwhile; empty when
// nothing was held.
std::string ReleaseErrorOutput();
