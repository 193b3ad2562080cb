#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/config/boosters/booster_config.h"
#include "data/config/fish/enemy_config.h"
#include "data/config/fish/main_character_config.h"
#include "data/config/levels/badge_config.h"
#include "data/config/levels/game_mode.h"

namespace game {

struct LevelRemoteConfigData;

/// One level. Owned by the LevelConfig and kept in place for the run; the remote entry of the same number is written
/// into it.
struct LevelConfigData {
  std::string name;  // "Level Data 12"
  int level = 0;
  bool isHardMode = false;
  std::vector<std::string> tipsWin{
      "Great white sharks have a keen sense of smell and can detect prey from long distances away."};
  std::vector<std::string> tipWinLocalize;
  std::vector<std::string> keyTipWin;  // entries of the table "tips": Strings::Find("tips." + key)
  std::vector<BadgeAchieveConfigData> badgeAchieve;
  MainCharacterConfig mainCharacter;
  BoosterConfig boostConfig;
  std::vector<EnemyConfig> smallEnemies;
  std::vector<EnemyConfig> mediumEnemies;
  std::vector<EnemyConfig> largeEnemies;
  std::vector<EnemyConfig> superLargeEnemies;
  std::vector<EnemyConfig> bigSizeEnemies;
  std::string mapConfig;        // a name in the MapConfig
  std::string lobbyBG;          // a name in the LobbyConfig; a run of levels with the same one is a chapter
  std::string tutorialLoading;  // a name in the TutorialInfoConfig, or empty
  GameMode gameMode = GameMode::Normal;
  std::int64_t timeLimit = 0;  // seconds

  /// Copies of the five size groups, smallest first. Any of them may be empty.
  std::vector<EnemyConfigGroup> Enemies() const;
  /// Whether a bigger fish swims while the player is at its smallest, going by each group's first entry.
  bool HaveHigherFishLevel1() const;
  /// A random one of `tipWinLocalize`, else of `tipsWin`.
  std::string TipWin() const;

  /// Takes the remote entry's values; what that leaves empty, or names in vain, stays as it is.
  void Overlay(const LevelRemoteConfigData& remote);
  /// Leaves out the entries that name no fish that exists; none when no entry is left.
  static std::optional<std::vector<EnemyConfig>> ReplaceEnemy(const std::vector<EnemyRemoteConfig>& remote);
};

}  // namespace game
