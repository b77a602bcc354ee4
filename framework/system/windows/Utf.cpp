/*
 * Converts text between UTF-16 and UTF-8, asking Windows first for the result's length and then
 * for the text itself.
 */
#include "system/windows/Utf.h"

#include <windows.h>

std::string Utf8(std::wstring_view text)
{
    // Windows treats a source length of zero as an error.
    if (text.empty())
    {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, converted.data(), length, nullptr, nullptr);
    return converted;
}

std::wstring Utf16(std::string_view text)
{
    if (text.empty())
    {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // Given an explicit size, Windows counts no closing zero: the two bytes of "é" measure as one
    // unit.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring converted(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, converted.data(), length);
    return converted;
}
