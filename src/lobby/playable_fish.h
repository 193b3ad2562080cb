#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"

namespace game {

/// Null for a name that no playable fish has.
inline const FishConfig* FindPlayableFish(std::string_view nameFish) {
  for (const FishConfig* fish : Database::groupLevelConfig()->mainCharacter) {
    if (fish->nameFish == nameFish) return fish;
  }
  return nullptr;
}

/// From two lists that run side by side. Empty for a name that is not listed.
inline Ref<Object> PictureOfFish(const std::vector<std::string>& names, const std::vector<Ref<Object>>& pictures,
                                 std::string_view nameFish) {
  const auto found = std::ranges::find(names, nameFish);
  return found == names.end() ? nullptr : pictures.at(static_cast<std::size_t>(found - names.begin()));
}

}  // namespace game
