#include "system/ProcessEnd.h"

#include <cerrno>
#include <cstdlib>

std::string_view ProgramName()
{
    return program_invocation_short_name;
}

void EndProcessNow(int status)
{
    std::_Exit(status);
}
