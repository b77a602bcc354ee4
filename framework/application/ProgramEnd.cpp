#include "application/ProgramEnd.h"

#include "system/ProgramInvocation.h"
#include "system/Sanitizer.h"
#include "system/StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>

void EndWithOneLine(const std::string& reason)
{
    // Qt may report a broken connection from its event thread and the program's at once;
    // the first says it, and a second waits here until the process is gone.
    static std::mutex ending;
    ending.lock();
    WriteErrorLine(ProgramName(), reason);
    // _Exit skips the exit handlers, and with them the sanitizer's own leak check; a leak
    // found here is reported, and its report ends the process with the sanitizer's status.
    CheckForLeaksNow();
    // Straight out: the window system is gone or never came, so nothing may be torn down.
    std::_Exit(EXIT_FAILURE);
}
