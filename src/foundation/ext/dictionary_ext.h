#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace game::DictionaryExt {

/// The entries whose key satisfies `selector`.
template <class Map, class Selector>
Map Filter(const Map& map, Selector selector) {
  Map kept;
  std::ranges::copy_if(map, std::inserter(kept, kept.end()), [&](const auto& entry) { return selector(entry.first); });
  return kept;
}

template <class Map>
auto& GetOrCreate(Map& map, const typename Map::key_type& k) {
  return map[k];
}

/// `creator` takes the key or nothing, and runs only when the key is new.
template <class Map, class Creator>
auto& GetOrCreate(Map& map, const typename Map::key_type& k, Creator creator) {
  if (const auto found = map.find(k); found != map.end()) return found->second;
  if constexpr (std::is_invocable_v<Creator>) {
    return map.emplace(k, creator()).first->second;
  } else {
    return map.emplace(k, creator(k)).first->second;
  }
}

}  // namespace game::DictionaryExt
