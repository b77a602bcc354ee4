#include "system/StandardStreams.h"

#include "system/windows/Utf.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <iterator>
#include <string>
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

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != FALSE;
}

// Points the standard handle which, and the C library's stream on it, at the console that the
// process has just attached to.
void LeadToConsole(DWORD which, FILE* stream)
{
    // The program's own lines are written to the standard handle; the console's output is
    // kept there for the process's life.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                       nullptr);
    if (console != INVALID_HANDLE_VALUE)
    {
        SetStdHandle(which, console);
    }
    // What a library writes to the C library's stream goes there as well, where the C library
    // reopens the stream: freopen reopens the stream itself, so nothing new is left to close.
    // Wine's C library reopens no stream that had no handle when the program started; such a
    // stream leads nowhere, as it did, and the program's own lines still reach the handle.
    if (std::freopen("CONOUT$", "w", stream) != stream)
    {
        return;
    }
}

// Writes all of bytes to a file or a pipe.
bool WriteAll(HANDLE handle, const char* bytes, std::size_t count)
{
    while (count > 0)
    {
        DWORD written = 0;
        if (WriteFile(handle, bytes, static_cast<DWORD>(count), &written, nullptr) == FALSE)
        {
            return false;
        }
        bytes += written;
        count -= written;
    }
    return true;
}

// Writes all of text to a console, which takes UTF-16 whatever its code page is.
bool WriteAllToConsole(HANDLE handle, const wchar_t* text, std::size_t count)
{
    while (count > 0)
    {
        DWORD written = 0;
        if (WriteConsoleW(handle, text, static_cast<DWORD>(count), &written, nullptr) == FALSE ||
            written == 0)
        {
            return false;
        }
        text += written;
        count -= written;
    }
    return true;
}

// Windows' text for an error, in the user's language, without its full stop and line end.
std::string ErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'.' || std::iswspace(message.back()) != 0))
    {
        message.pop_back();
    }
    return message.empty() ? "error " + std::to_string(error) : Utf8(message);
}

// Copies text into the buffer from at on, as far as it holds; returns where it ends.
std::size_t Append(char* buffer, std::size_t size, std::size_t at, std::string_view text)
{
    const std::size_t count = std::min(text.size(), size - at);
    text.copy(buffer + at, count);
    return at + count;
}

// The same into a buffer of UTF-16.
std::size_t Append(wchar_t* buffer, std::size_t size, std::size_t at, std::string_view text)
{
    if (at >= size || text.empty())
    {
        return at;
    }
    const int written = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                            buffer + at, static_cast<int>(size - at));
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
    if (!output)
    {
        LeadToConsole(STD_OUTPUT_HANDLE, stdout);
    }
    if (!error)
    {
        LeadToConsole(STD_ERROR_HANDLE, stderr);
    }
}

void KeepBrokenPipesFromEndingTheProgram()
{
    // Windows has no such signal: a write into a pipe whose reader is gone fails.
}

std::optional<std::string> WriteStandardOutput(std::string_view text)
{
    if (!Leads(STD_OUTPUT_HANDLE))
    {
        return ErrorText(ERROR_INVALID_HANDLE);
    }
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    bool written = false;
    if (IsConsole(output))
    {
        const std::wstring wide = Utf16(text);
        written = WriteAllToConsole(output, wide.data(), wide.size());
    }
    else
    {
        // A file or a pipe gets the text's own bytes, with the line ends of Windows.
        std::string lines;
        for (const char c : text)
        {
            lines += c == '\n' ? "\r\n" : std::string(1, c);
        }
        written = WriteAll(output, lines.data(), lines.size());
    }
    if (written)
    {
        return std::nullopt;
    }
    return ErrorText(GetLastError());
}

void WriteErrorLine(std::string_view program, std::string_view reason)
{
    // Kept apart from the heap, which may have run out.
    static wchar_t wide[2048];
    static char bytes[4096];
    if (Leads(STD_ERROR_HANDLE))
    {
        const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        if (IsConsole(error))
        {
            std::size_t end = Append(wide, std::size(wide) - 2, 0, program);
            end = Append(wide, std::size(wide) - 2, end, ": ");
            end = Append(wide, std::size(wide) - 2, end, reason);
            wide[end++] = L'\r';
            wide[end++] = L'\n';
            WriteAllToConsole(error, wide, end);
            return;
        }
        std::size_t end = Append(bytes, std::size(bytes) - 2, 0, program);
        end = Append(bytes, std::size(bytes) - 2, end, ": ");
        end = Append(bytes, std::size(bytes) - 2, end, reason);
        bytes[end++] = '\r';
        bytes[end++] = '\n';
        WriteAll(error, bytes, end);
        return;
    }
    // Started without a console and without a redirection, as from the Start menu, the
    // program has nowhere to write; Windows programs then say it in a message box, with the
    // program's name for its title. Where no window can be made, as under Wine without a
    // display, the box fails at once and the line has nowhere to go.
    static wchar_t title[256];
    title[Append(title, std::size(title) - 1, 0, program)] = L'\0';
    wide[Append(wide, std::size(wide) - 1, 0, reason)] = L'\0';
    MessageBoxW(nullptr, wide, title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
