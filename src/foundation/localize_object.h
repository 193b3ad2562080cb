#pragma once

#include <string>

namespace engine {
class Json;
}

namespace game {

/// The key of a text in the string tables, such as "fish.pip"; empty when none is set.
using LocalizedString = std::string;

/// A text in a configuration record. In JSON it is an object with the two fields, or just the key.
struct LocalizeObject {
  std::string defaultContent;
  LocalizedString localizedContent;

  /// The text in the current language, or the default when no key is set.
  std::string Content() const;
};

void FromJson(const engine::Json& json, LocalizeObject& text);

}  // namespace game
