/*
 * Builds the errors that the reader throws and makes their text fit to print. FailAt throws with
 * an empty resource name, and InResource later makes a copy of the error that carries the name.
 * Each problem passes through Printable on its way into an error, so what() and Problem() hold the
 * same escaped text.
 */
#include "reader/syntax/FormError.h"

#include "reader/syntax/Utf8.h"

#include <cstdio>

namespace
{

std::string Format(const std::string& resource, const std::optional<TSourcePosition>& where,
                   const std::string& problem)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a chain of + here.
    std::string text = resource;
    if (where.has_value())
    {
        // Without a resource the text starts with the line, as in "12:5: problem"; with one it
        // reads "TFORM1:12:5: problem".
        if (!text.empty())
        {
            text += ':';
        }
        text += std::to_string(where->Line);
        text += ':';
        text += std::to_string(where->Column);
    }
    text += ": ";
    text += problem;
    return text;
}

std::string Escaped(unsigned codePoint)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, codePoint < 0x100 ? "\\x%02X" : "\\u%04X", codePoint);
    return buffer;
}

// Characters that print nothing or move the cursor: C0 and C1 controls, DEL, the line and
// paragraph separators, and the zero-width byte order mark.
bool IsInvisible(unsigned codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0x2028 ||
           codePoint == 0x2029 || codePoint == 0xFEFF;
}

} // namespace

// The base is built before the members, so Format still reads resource before it is moved from.
// Printable leaves its own escapes unchanged, so InResource can pass problem_ through again.
EFormError::EFormError(std::string resource, std::optional<TSourcePosition> where,
                       const std::string& problem)
    : std::runtime_error(Format(resource, where, Printable(problem))),
      resource_(std::move(resource)), where_(where), problem_(Printable(problem))
{
}

void FailAt(TSourcePosition where, const std::string& problem)
{
    throw EFormError("", where, problem);
}

std::string Printable(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        const TUtf8Character character = DecodeUtf8(text, at);
        if (character.Length == 0)
        {
            // Only the one bad byte is escaped, and decoding resumes at the next, so a valid
            // character after it survives.
            result += Escaped(static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (IsInvisible(character.CodePoint))
        {
            result += Escaped(character.CodePoint);
        }
        else
        {
            result.append(text.substr(at, character.Length));
        }
        at += character.Length;
    }
    return result;
}
