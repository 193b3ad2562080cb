#pragma once

#include <string>
#include <vector>

#include "foundation/singleton_scriptable_object.h"

namespace game {

struct LanguageConfigData {
  std::string language;  // a code such as "de": the device's language, and the locale of engine::Strings
  int idxLanguage = 0;   // what the save stores
  std::string analyticsName;

  void Fields(auto& field) {
    field("language", language);
    field("idxLanguage", idxLanguage);
    field("analyticsName", analyticsName);
  }
};

/// The game's languages.
struct LanguageConfig : SingletonScriptableObject<LanguageConfig> {
  std::vector<LanguageConfigData> data;

  /// The index for the device's language; 0 when the game lacks it.
  int GetSystemLanguage() const;

  void Fields(auto& field) { field("data", data); }
};

}  // namespace game
