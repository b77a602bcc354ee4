#pragma once

#include <string>
#include <string_view>

// A list of text lines, such as the lines of a memo. Texts are UTF-8; a line holds no line
// break (LF, CR or U+2029), though it may hold U+2028, which only wraps it on the screen.
class TStrings
{
  public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;
    virtual ~TStrings() = default;

    // The number of lines; a line break at the very end does not start another line.
    virtual int Count() const = 0;
    virtual std::string Strings(int index) const = 0;

    // Makes text the new last line, keeping all earlier text, and returns its index, which is
    // the number of lines there were before. An empty text makes an empty line. A text with a
    // line break in it is refused with std::invalid_argument: it would make several lines.
    virtual int Add(std::string_view text) = 0;

    // All lines, separated by LF, as they stand, including a break at the very end.
    virtual std::string Text() const = 0;
    virtual void Clear() = 0;
};
