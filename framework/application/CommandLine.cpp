#include "application/CommandLine.h"

#include "application/Messages.h"
#include "application/ProgramIdentity.h"
#include "system/ProgramInvocation.h"
#include "system/StandardStreams.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

namespace
{

void PrintUsage()
{
    std::fputs(InUserLanguage(TMessage::Usage, {ProgramName()}).c_str(), stdout);
}

void PrintVersion()
{
    std::printf("%s %s\n", ProgramName(), ProgramVersion().c_str());
}

// The C library's text for an error number, in the language of the user's locale where the
// C library has it installed. The window system, which would set the locale, is not started;
// the program ends right after the text.
std::string ErrorText(int error)
{
    std::setlocale(LC_ALL, "");
    return std::strerror(error);
}

// Ends the program once its answer is out; a standard output that cannot take it, such as
// a full disk, is a failure.
[[noreturn]] void EndAfterAnswer()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
    {
        const int error = errno;
        const std::string reason = InUserLanguage(TMessage::CannotWriteOutput, {ErrorText(error)});
        WriteErrorLine(ProgramName(), reason);
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

} // namespace

void AnswerCommandLine()
{
    const std::span<char* const> arguments = ProgramArguments();
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1))
    {
        const std::string_view given = argument != nullptr ? argument : "";
        if (given == "--help")
        {
            PrintUsage();
            EndAfterAnswer();
        }
        if (given == "--version")
        {
            PrintVersion();
            EndAfterAnswer();
        }
    }
}
