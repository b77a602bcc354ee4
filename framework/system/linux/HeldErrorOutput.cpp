#include "system/HeldErrorOutput.h"

#include "system/Sanitizer.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

// While the start is held: the program's real stderr, and the memory file that stands in
// for it.
int savedError = -1;
int heldError = -1;

} // namespace

void HoldErrorOutput()
{
    savedError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    heldError = memfd_create("startup-stderr", MFD_CLOEXEC);
    if (savedError < 0 || heldError < 0 || dup2(heldError, STDERR_FILENO) < 0)
    {
        // Without a place to hold it, the output goes to the user as it comes.
        if (heldError >= 0)
        {
            close(heldError);
        }
        heldError = -1;
        return;
    }
    // A sanitizer's report during the start must reach the user, not the held output that a
    // report's own end would drop.
    SendSanitizerReportsTo(savedError);
}

std::string ReleaseErrorOutput()
{
    std::string written;
    if (heldError < 0)
    {
        return written;
    }
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    SendSanitizerReportsTo(STDERR_FILENO);
    close(savedError);
    char buffer[4096];
    ssize_t count = 0;
    off_t offset = 0;
    while ((count = pread(heldError, buffer, sizeof buffer, offset)) > 0)
    {
        written.append(buffer, static_cast<size_t>(count));
        offset += count;
    }
    close(heldError);
    heldError = -1;
    savedError = -1;
    return written;
}

