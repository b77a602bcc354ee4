#pragma once

#include "reader/syntax/FormError.h"

#include <string>
#include <variant>
#include <vector>

// One identifier of a set or one string of a list of lines, with its place. The place of a
// string is that of its opening quote.
struct TValueItem
{
    std::string Text;
    TSourcePosition Where;
};

// The kinds of value a property may have, each holding only its own data.
struct TIntegerValue
{
    long long Number = 0;
};

struct TStringValue
{
    std::string Text;
};

struct TIdentifierValue
{
    std::string Name;
};

// [fsBold, fsItalic]: identifiers in brackets.
struct TSetValue
{
    std::vector<TValueItem> Names;
};

// ("row" "row" ...): strings in parentheses, such as the rows of a picture.
struct TLinesValue
{
    std::vector<TValueItem> Lines;
};

struct TValueNode
{
    TSourcePosition Where;
    std::variant<TIntegerValue, TStringValue, TIdentifierValue, TSetValue, TLinesValue> Value;
};

struct TPropertyNode
{
    // A plain or dotted name: Left, Font.Height.
    std::string Name;
    TSourcePosition Where;
    TValueNode Value;
};

// One component of a description: "Name: Class { properties and child components }".
struct TComponentNode
{
    std::string Name;
    std::string ClassName;
    TSourcePosition Where;
    TSourcePosition ClassWhere;
    std::vector<TPropertyNode> Properties;
    std::vector<TComponentNode> Children;
};
