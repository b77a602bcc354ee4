#pragma once

#include <string_view>

// One name that a stored description may write for a value, and the value it stands for. A
// table of them stands beside the enumeration it names, and is searched with FindEntry
// (base/Lookup.h).
template <class T> struct TNamedValue
{
    std::string_view Name;
    T Value{};
};
