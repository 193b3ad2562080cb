#pragma once

#include <string>
#include <vector>

#include "data/config/record_fields.h"
#include "foundation/singleton_scriptable_object.h"
#include "population/boosters/booster_define.h"

namespace game {

/// A kind of booster as the shop, the inventory and the level's buttons know it.
struct BoosterProductConfigData {
  std::string avatarSprite;
  std::string nameDisplay;
  std::string nameDisplayLocalize;
  BoosterDefine boostDefine{};
  int price = 0;  // gold
  std::string description;
  std::string descriptionLocalize;
  float valueBoost = 0;
  float durationBoost = 0;          // seconds
  engine::Template boosterSample;   // the effect or companion that its button releases
  engine::Template impactBoostObj;  // shown on the player when its button is pressed

  std::string NameDisplay() const { return LocalizedOr(nameDisplayLocalize, nameDisplay); }
  std::string Description() const { return LocalizedOr(descriptionLocalize, description); }

  void Fields(auto& field) {
    field("avatarSprite", avatarSprite);
    field("nameDisplay", nameDisplay);
    field("nameDisplayLocalize", nameDisplayLocalize);
    field("boostDefine", boostDefine);
    field("price", price);
    field("description", description);
    field("descriptionLocalize", descriptionLocalize);
    field("valueBoost", valueBoost);
    field("durationBoost", durationBoost);
    field("boosterSample", boosterSample);
    field("impactBoostObj", impactBoostObj);
  }
};

/// The catalogue of the boosters that can be owned, in the shop's order.
struct BoosterProductConfig : SingletonScriptableObject<BoosterProductConfig> {
  std::vector<BoosterProductConfigData> boosterConfig;

  /// The first entry of the kind, or null.
  const BoosterProductConfigData* GetBooster(BoosterDefine define) const;
  bool Contains(BoosterDefine define) const { return GetBooster(define) != nullptr; }

  void Fields(auto& field) { field("boosterConfig", boosterConfig); }
};

}  // namespace game
