#include "system/StandardStreams.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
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

std::optional<std::string> WriteStandardOutput(std::string_view text)
{
    // A standard output that cannot take it, such as a full disk, says so at the latest when
    // the stream is flushed.
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 &&
        std::ferror(stdout) == 0)
    {
        return std::nullopt;
    }
    const int error = errno;
    // The C library's text in the language of the user's locale, where the C library has it
    // installed. The window system, which would set the locale, is not started; the program
    // ends right after the text.
    std::setlocale(LC_ALL, "");
    return std::strerror(error);
}

void WriteErrorLine(std::string_view program, std::string_view reason)
{
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(reason.size()), reason.data());
    std::fflush(stderr);
}
