#include "system/HeldErrorOutput.h"

#include <cstdio>

// On Windows the libraries below Qt write nothing to standard error of their own: what the
// start has to say comes through Qt's messages, which the start guard holds apart. So no place
// is made here, and the output, if any, goes to the user as it comes.

bool HoldErrorOutput()
{
    return false;
}

std::string ReleaseErrorOutput()
{
    return {};
}

int UserErrorDescriptor()
{
    return _fileno(stderr);
}
