#pragma once

#include <map>
#include <vector>

#include "data/config/record_fields.h"
#include "engine/core/math.h"
#include "population/boosters/booster_define.h"

namespace game {

/// When a level lets a booster rise, and how strong it is; the form of the level file.
struct BoosterConfigRemoteData {
  BoosterDefine boostDefine{};
  float timeStart = 0;         // seconds before the first pickup
  engine::Vec2 timeCountdown;  // seconds between two pickups, min and max
  float valueBoost = 0;
  float durationBoost = 0;  // seconds

  void Fields(auto& field) {
    field("boostDefine", boostDefine);
    field("timeStart", timeStart);
    field("timeCountdown", timeCountdown);
    field("valueBoost", valueBoost);
    field("durationBoost", durationBoost);
  }
};

struct BoosterRemoteConfig {
  std::vector<BoosterConfigRemoteData> boosterConfig;

  void Fields(auto& field) { field("boosterConfig", boosterConfig); }
};

/// One booster of a level, with its pickup.
struct BoosterConfigData : BoosterConfigRemoteData {
  BoosterConfigData() = default;
  BoosterConfigData(const BoosterConfigRemoteData& values, engine::Template pickup)
      : BoosterConfigRemoteData(values), boostObj(std::move(pickup)) {}

  engine::Template boostObj;  // empty for a kind without a pickup, which must be skipped
};

/// The boosters of one level. The level's record owns it and rebuilds the list at every
/// Database::GetCurrentLevelData, so keep copies of entries rather than pointers.
struct BoosterConfig {
  std::vector<BoosterConfigData> boosterConfig;
  std::map<BoosterDefine, BoosterConfigData> dicBooster;

  /// Filled from the list on first use, and not again after Replace.
  const std::map<BoosterDefine, BoosterConfigData>& DicBooster();
  const BoosterConfigData* GetBooster(BoosterDefine define);
  /// An empty list changes nothing.
  void Replace(const std::vector<BoosterConfigRemoteData>& remote);
  /// The kinds that the shop's catalogue holds too, in list order.
  std::vector<BoosterDefine> CatalogueKinds() const;
  bool ContainsTutorialBooster() const { return !CatalogueKinds().empty(); }
};

}  // namespace game
