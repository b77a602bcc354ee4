#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>

// The entry of table whose key, as key_of reads it, equals key; nullptr if there is none.
// Every name table of the framework is searched through this one helper.
template <std::ranges::forward_range Table, class Key, class KeyOf>
auto FindEntry(Table& table, const Key& key, KeyOf key_of)
    -> decltype(std::addressof(*std::ranges::begin(table)))
{
    const auto found = std::ranges::find(table, key, key_of);
    return found == std::ranges::end(table) ? nullptr : std::addressof(*found);
}
