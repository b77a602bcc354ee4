#pragma once

#include <string>
#include <string_view>

// A list of text lines, such as the lines of a memo. Texts are UTF-8.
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

    // Makes text the new last line, keeping all earlier text, and returns its index.
    virtual int Add(std::string_view text) = 0;

    // All lines, separated by line breaks.
    virtual std::string Text() const = 0;
    virtual void Clear() = 0;
};
