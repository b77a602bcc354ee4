#pragma once

#include <string>

// The program's version, as its build stored it among its resources ("1.0.0"); empty when
// the program stores none.
std::string ProgramVersion();

// Gives the running Qt application the program's identity from its resources: the desktop
// entry's name, the version and the window icon.
void ApplyProgramIdentity();
