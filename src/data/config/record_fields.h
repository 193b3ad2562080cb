#pragma once

// What the configuration records hold besides plain values. A picture is a sprite's name, a localized string is a key
// of engine::Strings (empty for none), and an object template is written as its resource path.

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/template.h"

namespace engine {

class Json;

/// The template is empty when the catalogue has none of that path.
void FromJson(const Json& json, Template& value);

}  // namespace engine

namespace game {

/// The first record whose `member` equals `key`, or null.
template <class Records, class Member, class Key>
auto* FindRecord(Records& records, Member member, const Key& key) {
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const auto& each) { return std::invoke(member, each) == key; });
  return found == records.end() ? nullptr : &*found;
}

/// The text of `key` in the current language, or `plain` when there is no key.
std::string LocalizedOr(const std::string& key, const std::string& plain);

}  // namespace game
