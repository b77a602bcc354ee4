#include "RefusalCheck.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <vector>

namespace
{

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// The number of characters on each line of text: lines end at LF, at a lone CR and at CRLF,
// and a byte that starts no UTF-8 character is counted as one character.
std::vector<int> CharactersPerLine(std::string_view text)
{
    std::vector<int> lines{0};
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\n' || (byte == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
        {
            lines.push_back(0);
        }
        else if (byte != '\r' && (byte & 0xC0) != 0x80)
        {
            ++lines.back();
        }
    }
    return lines;
}

} // namespace

void CheckRefusal(const EFormError& error, const std::string& resource, std::string_view text)
{
    static const std::regex format(R"((?:([A-Z0-9]+):)?([0-9]+):([0-9]+): (.+))");
    const std::string message = error.what();
    std::smatch parts;
    if (!std::regex_match(message, parts, format) || parts[1] != resource)
    {
        Finding("a refusal's message is not RESOURCE:line:column: problem: " + message);
    }
    const int line = std::stoi(parts[2]);
    const int column = std::stoi(parts[3]);
    if (!error.Where() || error.Where()->Line != line || error.Where()->Column != column ||
        parts[4] != error.Problem())
    {
        Finding("a refusal's message does not say its place and problem: " + message);
    }
    // A place may be just past a line's last character, where something was missing.
    const std::vector<int> lines = CharactersPerLine(text);
    if (line < 1 || line > static_cast<int>(lines.size()) || column < 1 ||
        column > lines[line - 1] + 1)
    {
        Finding("a refusal points outside the text: " + message);
    }
}
