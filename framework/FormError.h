#pragma once

#include <stdexcept>
#include <string>

// A place in a form description; lines and columns count from 1, columns in characters.
struct TSourcePosition
{
    int Line = 1;
    int Column = 1;
};

// A form description that cannot be read or does not fit its form class. The message names
// the resource and the place: "TFORM1:12:5: TButton has no property 'Widht'".
class EFormError : public std::runtime_error
{
  public:
    EFormError(const std::string& resource, TSourcePosition where, const std::string& problem)
        : std::runtime_error(resource + ":" + std::to_string(where.Line) + ":" +
                             std::to_string(where.Column) + ": " + problem)
    {
    }

    // A failure that belongs to the whole resource rather than to a place in it.
    EFormError(const std::string& resource, const std::string& problem)
        : std::runtime_error(resource + ": " + problem)
    {
    }
};
