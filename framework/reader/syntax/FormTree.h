#pragma once

#include "reader/syntax/FormError.h"

#include <string>
#include <vector>

enum class TValueKind
{
    Integer,
    String,
    Identifier,
    // [fsBold, fsItalic]: identifiers in brackets.
    Set,
    // ("row" "row" ...): strings in parentheses, such as the rows of a picture.
    Lines,
};

// One identifier of a set or one string of a list of lines, with its place. The place of a
// string is that of its opening quote.
struct TValueItem
{
    std::string Text;
    TSourcePosition Where;
};

struct TValueNode
{
    TValueKind Kind = TValueKind::Integer;
    TSourcePosition Where;
    long long Integer = 0;
    // The string's text or the identifier.
    std::string Text;
    // The identifiers of a set or the strings of a list of lines.
    std::vector<TValueItem> Items;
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
