#pragma once

#include <string>

// Holds back what the process writes to its standard error, its own writes and those of the
// libraries below it alike, in a place of the process's own until ReleaseErrorOutput; nothing
// of it reaches the user meanwhile. Returns false, and holds nothing, where no such place can
// be made: the output then goes to the user as it comes.
bool HoldErrorOutput();

// Puts the user's standard error back and returns what was written while it was held; empty
// when nothing was held. Later calls return nothing.
std::string ReleaseErrorOutput();

// The descriptor on which the user's standard error is reached: the one kept aside while the
// output is held, else the standard one.
int UserErrorDescriptor();
