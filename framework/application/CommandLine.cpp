#include "application/CommandLine.h"

#include "application/ProgramIdentity.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

namespace
{

std::span<char*> arguments;

// The C library hands each function in the executable's start-up list the command line, as
// it hands it to main; so the framework sees the program's arguments while the program's
// entry takes none.
void KeepArguments(int count, char** values, char**)
{
    if (count > 0 && values != nullptr)
    {
        arguments = std::span<char*>(values, static_cast<std::size_t>(count));
    }
}

[[gnu::used, gnu::section(".init_array")]] void (*const keepArguments)(int, char**,
                                                                       char**) = KeepArguments;

void PrintUsage()
{
    const char* name = program_invocation_short_name;
    std::printf("Usage: %s [--help | --version]\n"
                "Opens the program's window; any other argument is ignored.\n"
                "\n"
                "  --help     show this help and end\n"
                "  --version  show the program's name and version and end\n",
                name);
}

void PrintVersion()
{
    std::printf("%s %s\n", program_invocation_short_name, ProgramVersion().c_str());
}

// Ends the program once its answer is out; a standard output that cannot take it, such as
// a full disk, is a failure.
[[noreturn]] void EndAfterAnswer()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
    {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n",
                     program_invocation_short_name, std::strerror(errno));
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

} // namespace

void AnswerCommandLine()
{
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
