#pragma once

#include <string>
#include <string_view>

// The framework's texts are UTF-8; Windows' own calls take and give UTF-16.
std::string Utf8(std::wstring_view text);
std::wstring Utf16(std::string_view text);
