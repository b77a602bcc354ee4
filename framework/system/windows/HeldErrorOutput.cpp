#include "system/HeldErrorOutput.h"

// On Windows the libraries below Qt write nothing to standard error of their own: what the
// start has to say comes through Qt's messages, which are held apart. So nothing is held
// here, and a GUI program's standard error is most often no stream at all.

void HoldErrorOutput()
{
}

std::string ReleaseErrorOutput()
{
    return {};
}
