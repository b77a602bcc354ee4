/*
 * Redirects descriptor 2 into an anonymous memory file until the release swaps the user's
 * descriptor back and reads the file out; heldError is -1 whenever nothing is held.
 */
#include "system/HeldErrorOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

// While the output is held: the user's standard error, kept aside, and the memory file that
// stands in for it.
int savedError = -1;
int heldError = -1;

} // namespace

bool HoldErrorOutput()
{
    if (heldError >= 0)
    {
        return true;
    }
    savedError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    heldError = memfd_create("startup-stderr", MFD_CLOEXEC);
    if (savedError < 0 || heldError < 0 || dup2(heldError, STDERR_FILENO) < 0)
    {
        for (int* descriptor : {&savedError, &heldError})
        {
            if (*descriptor >= 0)
            {
                close(*descriptor);
            }
            *descriptor = -1;
        }
        return false;
    }
    return true;
}

std::string ReleaseErrorOutput()
{
    std::string written;
    if (heldError < 0)
    {
        return written;
    }
    // Must come before the swap: text still buffered in stderr belongs in the held file.
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    close(savedError);
    savedError = -1;
    char buffer[4096];
    ssize_t count = 0;
    off_t offset = 0;
    // Writes through descriptor 2 moved the file offset that both descriptors share, so pread
    // brings its own; 5000 bytes come as 4096, 904, then 0.
    while ((count = pread(heldError, buffer, sizeof buffer, offset)) > 0)
    {
        written.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
    close(heldError);
    heldError = -1;
    return written;
}

int UserErrorDescriptor()
{
    return savedError >= 0 ? savedError : STDERR_FILENO;
}
