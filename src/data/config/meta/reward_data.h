#pragma once

#include <string>

#include "foundation/localize_object.h"
#include "population/boosters/booster_define.h"

namespace game {

enum class RewardType { None = -1, Gold = 0, Booster = 1 };

/// An amount of gold or of one booster.
struct RewardData {
  RewardType type = RewardType::Gold;
  BoosterDefine boosterType{};
  float amount = 0;
  std::string sprite;  // may be empty
  LocalizeObject description;

  void Fields(auto& field) {
    field("type", type);
    field("boosterType", boosterType);
    field("amount", amount);
    field("sprite", sprite);
    field("description", description);
  }
};

}  // namespace game
