/*
 * Answers questions about the packaged levels by scanning the records in list order, and has an
 * editing step that removes repeated ones. Queries about the player's level start from the save's
 * curConfig. The record pointers handed out lead into levelConfig, so adding or removing records
 * can invalidate them.
 */
#include "data/config/levels/level_config.h"

#include <set>

#include "data/config/levels/level_search.h"
#include "data/save/user_save_data.h"

namespace game {
namespace {

/// What follows "Level Data" in the name, trimmed; none for a name without it.
std::optional<std::string> KeyOf(const std::string& name) {
  // "Level Data 12" and "Copy of Level Data 12 " both give "12". If only blanks follow the marker,
  // the first erase empties the key, and npos + 1 wraps to 0 in the second, which is still a valid
  // position.
  constexpr std::string_view kMarker = "Level Data";
  const auto marker = name.find(kMarker);
  if (marker == std::string::npos) return std::nullopt;
  std::string key = name.substr(marker + kMarker.size());
  key.erase(0, key.find_first_not_of(' '));
  key.erase(key.find_last_not_of(' ') + 1);
  return key;
}

void DeleteLevelFile(const std::filesystem::path& projectDataFolder, const std::string& name) {
  const auto file = projectDataFolder / "_Game/Config/Level Config Data" / (name + ".asset");
  // remove() returns false when there was no such file; other failures throw.
  if (std::filesystem::remove(file)) {
    engine::Log::Info("Đã xóa file: {}", file.string());
  } else {
    engine::Log::Warning("File không tồn tại: {}", file.string());
  }
}

}  // namespace

LevelConfigData* LevelConfig::Find(int level) { return FindRecord(levelConfig, &LevelConfigData::level, level); }

int LevelConfig::MaxLevel() const { return MaxLevelOf(levelConfig); }

LevelConfigData* LevelConfig::FindCurrent() {
  UserSaveData& save = *UserSaveData::Ins();
  return FindCurrentLevel(levelConfig, save.curLevel, save.curConfig);
}

LevelConfigData* LevelConfig::FindFirstHardLevel() {
  return FindRecord(levelConfig, &LevelConfigData::isHardMode, true);
}

std::vector<BoosterDefine> LevelConfig::GetBoosterAtLevel() {
  // Plain lookup: unlike FindCurrent, it leaves a curConfig that names no record as it is and
  // returns an empty list.
  const LevelConfigData* current = Find(UserSaveData::Ins()->curConfig);
  return current ? current->boostConfig.CatalogueKinds() : std::vector<BoosterDefine>();
}

std::vector<BoosterDefine> LevelConfig::FirstLevelTutorialInventory(int& level) const {
  // List order decides, so the level found need not have the lowest number.
  for (const LevelConfigData& each : levelConfig) {
    if (!each.boostConfig.ContainsTutorialBooster()) continue;
    level = each.level;
    return each.boostConfig.CatalogueKinds();
  }
  level = -1;
  return {};
}

void LevelConfig::CheckDuplicate(const std::filesystem::path& projectDataFolder) {
  std::set<std::string> seenKeys;
  std::vector<std::string> dropped;
  // The first record with a key stays and later ones go. A name without the marker has no key and
  // is never dropped.
  std::erase_if(levelConfig, [&](const LevelConfigData& each) {
    const auto key = KeyOf(each.name);
    const bool isDuplicate = key && !seenKeys.insert(*key).second;
    if (isDuplicate) dropped.push_back(each.name);
    return isDuplicate;
  });
  for (const std::string& name : dropped) {
    // Runs after the erasure, so only kept records are searched. Two records named "Level Data 3"
    // share a file, which must stay for the one that is left; a dropped "Level Data  3", with two
    // spaces, has the same key but its own file, which goes.
    if (!FindRecord(levelConfig, &LevelConfigData::name, name)) DeleteLevelFile(projectDataFolder, name);
  }
  if (dropped.empty()) {
    engine::Log::Info("Không tìm thấy phần tử trùng lặp.");
  } else {
    engine::Log::Info("Đã loại bỏ {0} phần tử trùng lặp.", dropped.size());
  }
}

}  // namespace game
