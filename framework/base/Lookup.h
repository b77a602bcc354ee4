#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <string_view>

// One name that a stored description may write for a value, and the value it stands for.
template <class T> struct TNamedValue
{
    std::string_view Name;
    T Value;
};

// The entry of table whose key, as key_of reads it, equals key; nullptr if there is none.
// Every name table of the framework is searched through this one helper; a table of names
// stands beside the enumeration it names.
template <std::ranges::forward_range Table, class Key, class KeyOf>
auto FindEntry(Table& table, const Key& key, KeyOf key_of)
    -> decltype(std::addressof(*std::ranges::begin(table)))
{
    const auto found = std::ranges::find(table, key, key_of);
    return found == std::ranges::end(table) ? nullptr : std::addressof(*found);
}
