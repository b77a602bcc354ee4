#include "system/StandardStreams.h"

#include <cstdio>
#include <iterator>
#include <windows.h>

namespace
{

// Whether a standard handle leads somewhere: a console, or a file or pipe that the parent
// redirected it into.
bool Leads(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes text as UTF-16 into the buffer from at on, as far as it holds; returns where it ends.
std::size_t Append(wchar_t* buffer, std::size_t size, std::size_t at, std::string_view text)
{
    if (at + 1 >= size || text.empty())
    {
        return at;
    }
    const int written =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), buffer + at,
                            static_cast<int>(size - at - 1));
    return at + static_cast<std::size_t>(written > 0 ? written : 0);
}

} // namespace

void KeepStandardStreamsOpen()
{
    // A GUI program gets no console of its own, so its answers and its one line on a failed
    // start reach the console it was started from only once it attaches to that console. A
    // stream that the parent redirected into a file or a pipe stays where it leads.
    const bool output = Leads(STD_OUTPUT_HANDLE);
    const bool error = Leads(STD_ERROR_HANDLE);
    if ((output && error) || AttachConsole(ATTACH_PARENT_PROCESS) == FALSE)
    {
        return;
    }
    // freopen reopens the stream itself, so nothing new is left to close; where the console
    // cannot be opened, the stream leads nowhere, as it did.
    if (!output)
    {
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    }
    if (!error)
    {
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
    }
}

void KeepBrokenPipesFromEndingTheProgram()
{
    // Windows has no such signal: a write into a pipe whose reader is gone fails.
}

void WriteErrorLine(std::string_view program, std::string_view reason)
{
    if (Leads(STD_ERROR_HANDLE))
    {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                     static_cast<int>(reason.size()), reason.data());
        std::fflush(stderr);
        return;
    }
    // Started without a console and without a redirection, as from the Start menu, the
    // program has nowhere to write; Windows programs then say it in a message box, with the
    // program's name for its title.
    static wchar_t title[256];
    static wchar_t text[2048];
    title[Append(title, std::size(title), 0, program)] = L'\0';
    text[Append(text, std::size(text), 0, reason)] = L'\0';
    MessageBoxW(nullptr, text, title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
