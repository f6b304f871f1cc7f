#pragma once

#include <map>
#include <vector>

namespace kavri
{

/** The keys of a map, ascending. */
template <typename Key, typename Value>
std::vector<Key> keysOf(const std::map<Key, Value>& map)
{
    std::vector<Key> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

} // namespace kavri
