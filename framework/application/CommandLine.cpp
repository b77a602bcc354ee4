#include "application/CommandLine.h"

#include "application/Messages.h"
#include "application/ProgramIdentity.h"
#include "system/ProgramInvocation.h"
#include "system/StandardStreams.h"

#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace
{

// Ends the program once its answer is out; a standard output that cannot take it, such as
// a full disk, is a failure.
[[noreturn]] void Answer(const std::string& answer)
{
    if (const std::optional<std::string> error = WriteStandardOutput(answer))
    {
        WriteErrorLine(ProgramName(), InUserLanguage(TMessage::CannotWriteOutput, {*error}));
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
            Answer(InUserLanguage(TMessage::Usage, {ProgramName()}));
        }
        if (given == "--version")
        {
            Answer(std::string(ProgramName()) + " " + ProgramVersion() + "\n");
        }
    }
}
