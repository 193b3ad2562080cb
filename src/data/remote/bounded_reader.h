#pragma once

#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/assets/json.h"

namespace game {

/// Reads a record from text that a server sent. On top of what engine::Json checks, it refuses numbers and lists so
/// large that the game's arithmetic would overflow or its memory run out.
class BoundedReader {
 public:
  /// Throws engine::JsonError, which names `source` and the key.
  template <class Record>
  static Record Parse(std::string_view text, std::string source) {
    const auto json = engine::Json::Parse(text, std::move(source));
    if (!json.IsObject()) json.Fail("must be an object");
    Record record;
    BoundedReader().Read(json, record);
    return record;
  }

 private:
  static constexpr double kMaxWhole = 1e9;
  static constexpr double kMaxFraction = 1e6;
  static constexpr std::size_t kMaxListLength = 2000;
  static constexpr std::size_t kMaxItems = 500'000;  // in all the lists of a document

  template <class T>
  void Read(const engine::Json& json, T& value) {
    if (!json) return;
    auto field = [&](std::string_view key, auto& member) { Read(json[key], member); };
    if constexpr (requires { value.Fields(field); }) {
      value.Fields(field);
    } else if constexpr (requires { value.has_value(); }) {
      Read(json, value.emplace());
    } else if constexpr (requires { value.emplace_back(); }) {
      const auto items = json.Items();
      itemCount += items.size();
      if (items.size() > kMaxListLength || itemCount > kMaxItems) json.Fail("is too long");
      value.clear();
      for (const engine::Json& item : items) Read(item, value.emplace_back());
    } else {
      json.ReadInto(value);
      if (!IsInBounds(value)) json.Fail("is out of range");
    }
  }

  template <class T>
  static bool IsInBounds(const T& value) {
    if constexpr (std::same_as<T, engine::Vec2>) {
      return IsInBounds(value.x) && IsInBounds(value.y);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::abs(static_cast<double>(value)) <= (std::integral<T> ? kMaxWhole : kMaxFraction);
    } else {
      return true;
    }
  }

  std::size_t itemCount = 0;
};

}  // namespace game
