#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/levels/level_config_data.h"

namespace game {

struct LevelConfig;

/// One entry of the level file. The fields mean what they do in LevelConfigData.
struct LevelRemoteConfigData {
  LevelRemoteConfigData() = default;
  explicit LevelRemoteConfigData(const LevelConfigData& packaged);

  int level = 0;
  bool isHardMode = false;
  std::vector<BadgeAchieveConfigData> badgeAchieve;  // read, but never laid over the packaged ones
  std::optional<MainCharacterRemoteConfig> mainCharacter;
  BoosterRemoteConfig boostConfig;
  std::vector<EnemyRemoteConfig> smallEnemies;
  std::vector<EnemyRemoteConfig> mediumEnemies;
  std::vector<EnemyRemoteConfig> largeEnemies;
  std::vector<EnemyRemoteConfig> superLargeEnemies;
  std::vector<EnemyRemoteConfig> bigSizeEnemies;
  GameMode gameMode = GameMode::Normal;
  std::int64_t timeLimit = 0;
  std::string mapConfig;
  std::string lobbyBG;
  std::string tutorialLoading;
  std::vector<std::string> keyTipWin;

  static std::vector<EnemyRemoteConfig> GetGroup(const std::vector<EnemyConfig>& packaged);

  void Fields(auto& field) {
    field("level", level);
    field("isHardMode", isHardMode);
    field("badgeAchieve", badgeAchieve);
    field("mainCharacter", mainCharacter);
    field("boostConfig", boostConfig);
    field("smallEnemies", smallEnemies);
    field("mediumEnemies", mediumEnemies);
    field("largeEnemies", largeEnemies);
    field("superLargeEnemies", superLargeEnemies);
    field("bigSizeEnemies", bigSizeEnemies);
    field("gameMode", gameMode);
    field("timeLimit", timeLimit);
    field("mapConfig", mapConfig);
    field("lobbyBG", lobbyBG);
    field("tutorialLoading", tutorialLoading);
    field("keyTipWin", keyTipWin);
  }
};

/// The level list that is laid over the packaged one: the downloaded level file, or a copy of the package. Owned by
/// the Database.
struct LevelRemoteConfig {
  LevelRemoteConfig() = default;
  /// The packaged levels, ascending.
  explicit LevelRemoteConfig(const LevelConfig& packaged);
  /// Reads the level file, which is not trusted. Throws engine::JsonError, naming `source` and the key.
  static LevelRemoteConfig Parse(std::string_view text, std::string source);

  std::vector<LevelRemoteConfigData> levelConfig;

  const LevelRemoteConfigData* Find(int level) const;
  int MaxLevel() const;
  /// As LevelConfig::FindCurrent.
  const LevelRemoteConfigData* FindCurrent() const;

  void Fields(auto& field) { field("levelConfig", levelConfig); }
};

}  // namespace game
