#pragma once

#include <vector>

#include "engine/assets/json.h"

namespace game {

/// Reads a stored record so that one bad field costs only itself: what does not fit keeps its value, and the answer is
/// false.
template <class T>
bool ReadLeniently(const engine::Json& json, T& value) {
  if (!json) return true;
  bool fits = true;
  auto field = [&](std::string_view key, auto& member) { fits &= ReadLeniently(json[key], member); };
  if constexpr (requires { value.Fields(field); }) {
    if (!json.IsObject()) return false;
    value.Fields(field);
  } else if constexpr (requires { value.emplace_back(); }) {
    if (!json.IsArray()) return false;
    value.clear();
    for (const engine::Json& item : json.Items()) fits &= ReadLeniently(item, value.emplace_back());
  } else {
    try {
      json.ReadInto(value);
    } catch (const engine::JsonError&) {
      return false;
    }
  }
  return fits;
}

}  // namespace game
