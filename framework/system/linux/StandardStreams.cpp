#include "system/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

void KeepStandardStreamsOpen()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
    {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        {
            continue;
        }
        // The lower ones are open by now, so the lowest free number is this one.
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened > descriptor)
        {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

void KeepBrokenPipesFromEndingTheProgram()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteErrorLine(std::string_view program, std::string_view reason)
{
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(reason.size()), reason.data());
    std::fflush(stderr);
}
