/*
 * Leaves through std::_Exit, so static destructors do not run either.
 */
#include "system/ProcessEnd.h"

#include <cstdlib>

void EndProcessNow(int status)
{
    std::_Exit(status);
}
