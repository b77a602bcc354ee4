#pragma once

#include <cstddef>
#include <string_view>

// One UTF-8 character of a text: its code point and the bytes it takes, or Length 0 where no
// valid sequence starts (a stray byte, a cut sequence, an overlong form or a surrogate).
struct TUtf8Character
{
    unsigned CodePoint = 0;
    std::size_t Length = 0;
};

TUtf8Character DecodeUtf8(std::string_view text, std::size_t at);

// The number of characters in a valid UTF-8 text.
std::size_t CountCharacters(std::string_view text);
