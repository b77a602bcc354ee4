#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A place in a form description; lines and columns count from 1, columns in characters.
struct TSourcePosition
{
    int Line = 1;
    int Column = 1;

    bool operator==(const TSourcePosition&) const = default;
};

// A form description that cannot be read or does not fit its form class. The message names
// the resource and the place: "TFORM1:12:5: TButton has no property 'Widht'". Resource,
// place and problem are kept as values as well, so that a caller can point at the place.
class EFormError : public std::runtime_error
{
  public:
    // A problem at a place, or one that belongs to the whole resource when where is empty.
    // Control characters and broken UTF-8 in problem are shown escaped, never raw.
    EFormError(std::string resource, std::optional<TSourcePosition> where,
               const std::string& problem);

    const std::string& Resource() const { return resource_; }
    const std::optional<TSourcePosition>& Where() const { return where_; }
    const std::string& Problem() const { return problem_; }

    // The same problem, named after the resource it was found in.
    EFormError InResource(std::string resource) const
    {
        return {std::move(resource), where_, problem_};
    }

  private:
    std::string resource_;
    std::optional<TSourcePosition> where_;
    std::string problem_;
};

// The one way a stage of the reader reports a misfit. The reader as a whole adds the name of
// the resource as the error leaves it.
[[noreturn]] void FailAt(TSourcePosition where, const std::string& problem);

// text as it may stand in a message: printable UTF-8 as it is, anything else escaped.
std::string Printable(std::string_view text);
