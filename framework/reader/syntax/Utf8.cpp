/*
 * Decodes UTF-8 one character at a time and counts characters by repeating that step. The lead
 * byte sets the length and the smallest code point allowed, and the result is checked once all
 * bytes are joined.
 */
#include "reader/syntax/Utf8.h"

// at must lie inside text, since the lead byte is read unchecked.
TUtf8Character DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
    {
        return {lead, 1};
    }
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned value = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        minimum = 0x80;
        value = lead & 0x1Fu;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        minimum = 0x800;
        value = lead & 0x0Fu;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        minimum = 0x10000;
        value = lead & 0x07u;
    }
    else
    {
        return {};
    }
    if (at + length > text.size())
    {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
        {
            return {};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3Fu);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // The minimum rejects overlong forms: C0 80 gives 0, below 0x80.
    if (value < minimum || value > 0x10FFFF || surrogate)
    {
        return {};
    }
    return {value, length};
}

std::size_t CountCharacters(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
    {
        const std::size_t length = DecodeUtf8(text, at).Length;
        // An invalid byte counts as one character, so the loop always advances.
        at += length == 0 ? 1 : length;
    }
    return count;
}
