#include "system/ProgramInvocation.h"

#include "system/windows/Utf.h"

#include <string>
#include <vector>
#include <windows.h>
#include <shellapi.h>

namespace
{

// The command line as Windows keeps it, in UTF-16, split as the C runtime splits it for a
// program's entry, in UTF-8 like every other text of the framework; kept for the process's
// life, as a program's arguments are.
struct TArguments
{
    std::vector<std::string> Texts;
    std::vector<char*> Values;
};

TArguments& Arguments()
{
    static TArguments arguments = [] {
        TArguments split;
        int count = 0;
        LPWSTR* values = CommandLineToArgvW(GetCommandLineW(), &count);
        if (values == nullptr)
        {
            return split;
        }
        for (int i = 0; i < count; ++i)
        {
            split.Texts.push_back(Utf8(values[i]));
        }
        LocalFree(static_cast<HLOCAL>(values));
        for (std::string& text : split.Texts)
        {
            split.Values.push_back(text.data());
        }
        return split;
    }();
    return arguments;
}

} // namespace

char* ProgramName()
{
    // The name of the program's file without its folder and its ".exe", as the user knows
    // it from the Start menu and the console, whatever the command line says.
    static std::string name = [] {
        std::wstring path(MAX_PATH, L'\0');
        DWORD length = 0;
        while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
               path.size())
        {
            path.resize(path.size() * 2);
        }
        path.resize(length);
        std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
        const std::size_t dot = file.find_last_of(L'.');
        if (dot != std::wstring::npos && dot > 0)
        {
            file.resize(dot);
        }
        return Utf8(file);
    }();
    return name.data();
}

std::span<char* const> ProgramArguments()
{
    const std::vector<char*>& values = Arguments().Values;
    return {values.data(), values.size()};
}
