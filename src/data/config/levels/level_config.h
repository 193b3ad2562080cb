#pragma once

#include <filesystem>
#include <vector>

#include "data/config/levels/level_config_data.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

/// The packaged levels, in any order. A number that is listed twice means its first record.
struct LevelConfig : SingletonScriptableObject<LevelConfig> {
  std::vector<LevelConfigData> levelConfig;

  LevelConfigData* Find(int level);
  int MaxLevel() const;
  /// The record of the save's `curConfig`, which is corrected when it names none. Null only for an empty list.
  LevelConfigData* FindCurrent();
  LevelConfigData* FindFirstHardLevel();

  /// The kinds of the current level's boosters that the shop's catalogue holds.
  std::vector<BoosterDefine> GetBoosterAtLevel();
  /// The same for the first level that has any, whose number goes to `level`; -1 when there is none.
  std::vector<BoosterDefine> FirstLevelTutorialInventory(int& level) const;

  /// Editing: drops the records whose name repeats an earlier one's key, and the files that only they used.
  void CheckDuplicate(const std::filesystem::path& projectDataFolder);
};

/// Reads the compact form that docs/content.md describes.
void FromJson(const engine::Json& json, LevelConfig& config);

}  // namespace game
