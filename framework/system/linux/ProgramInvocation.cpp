#include "system/ProgramInvocation.h"

#include <cerrno>
#include <cstddef>

namespace
{

std::span<char* const> arguments;

// The C library hands each function in the executable's start-up list the command line, as
// it hands it to main; so the framework sees the program's arguments while the program's
// entry takes none.
void KeepArguments(int count, char** values, char**)
{
    if (count > 0 && values != nullptr)
    {
        arguments = std::span<char* const>(values, static_cast<std::size_t>(count));
    }
}

[[gnu::used, gnu::section(".init_array")]] void (*const keepArguments)(int, char**,
                                                                       char**) = KeepArguments;

} // namespace

char* ProgramName()
{
    // Set by the C library from the command line before any of the program's code runs.
    return program_invocation_short_name;
}

std::span<char* const> ProgramArguments()
{
    return arguments;
}
