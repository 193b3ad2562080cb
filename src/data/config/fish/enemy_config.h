#pragma once

#include <string>
#include <vector>

#include "data/config/fish/fish_config.h"
#include "data/config/fish/fish_stat.h"

namespace game {

/// What an enemy entry says besides its fish; the same in the package and in the level file.
struct EnemySettings {
  ListFishStat statWave1;  // while the player is at growth stage 0
  ListFishStat statWave2;
  ListFishStat statWave3;
  bool ignoreMenuGrowth = false;  // left out of the growth bar and the report
  bool showWarning = false;
  float intervalSpawn = 1;  // seconds
  float initScale = 1;
  float shrinkScale = 1;
  float weightSingle = 1;
  float weightFlock = 0;

  void Fields(auto& field) {
    field("statWave1", statWave1);
    field("statWave2", statWave2);
    field("statWave3", statWave3);
    field("ignoreMenuGrowth", ignoreMenuGrowth);
    field("showWarning", showWarning);
    field("intervalSpawn", intervalSpawn);
    field("initScale", initScale);
    field("shrinkScale", shrinkScale);
    field("weightSingle", weightSingle);
    field("weightFlock", weightFlock);
  }
};

struct EnemyRemoteConfig;

/// One enemy entry of a level's size group; a spawn slot releases its fish. The level's record owns it and rebuilds it
/// at every Database::GetCurrentLevelData, so keep a copy rather than a pointer.
struct EnemyConfig : EnemySettings {
  EnemyConfig() = default;
  explicit EnemyConfig(const EnemyRemoteConfig& remote);

  /// Never holds null. A remote entry's unknown names are left out, so it may be empty.
  std::vector<FishConfig*> fishConfigs;

  /// As authored, for waves 0 to 2; -1 for any other wave.
  int MaxInScene(int wave) const;
  int MaxInWave(int wave) const;
  /// 0 for a wave other than 0 to 2.
  int ListScoreCount(int wave) const;
  /// Draws between one fish (true) and a school.
  bool IsWeightSingle() const;
};

/// An enemy entry of the level file, which names its fish.
struct EnemyRemoteConfig : EnemySettings {
  EnemyRemoteConfig() = default;
  explicit EnemyRemoteConfig(const EnemyConfig& packaged);

  std::vector<std::string> fishConfigs;

  void Fields(auto& field) {
    field("fishConfigs", fishConfigs);
    EnemySettings::Fields(field);
  }
};

/// One size group of a level.
struct EnemyConfigGroup {
  std::vector<EnemyConfig> fishes;
};

/// An entry as its fish carry it through a level. Built by the spawn slot.
struct EnemyConfigIngame {
  EnemyConfigIngame() = default;
  explicit EnemyConfigIngame(const EnemyConfig& config);

  std::vector<FishStatInGame> lstStat{3};  // by wave
  float initScale = 1;
  float shrinkScale = 1;
  bool showWarning = false;
};

}  // namespace game
