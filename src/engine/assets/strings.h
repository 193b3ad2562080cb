#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"

namespace engine {

/// The texts that the player reads. The key "lobby.play" is the entry "play" of strings/<locale>/lobby.json. What a
/// locale lacks comes from English.
class Strings {
 public:
  static const std::string& Locale();
  static void SetLocale(std::string code);
  /// The codes of the packaged locales, sorted.
  static std::vector<std::string> Locales();
  static inline Static<Event<>> OnLocaleChanged;

  /// Null when there is no such key.
  static const std::string* Find(std::string_view key);
  /// A missing key is a fault, and stands for its own text.
  static std::string Get(std::string_view key);
  /// The text with "{0}", "{1}"... replaced.
  template <class... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return Fill(Get(key), {fmt::format("{}", args)...});
  }
  /// A placeholder without a value stays as it is.
  static std::string Fill(std::string_view text, const std::vector<std::string>& values);
};

}  // namespace engine
