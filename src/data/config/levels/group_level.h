#pragma once

#include <string>
#include <vector>

#include "data/config/fish/fish_config.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

struct LevelRemoteConfig;

/// One chapter of the level road. Each list has one entry for each of its levels.
struct GroupLevelConfigData {
  std::string lobbyBG;
  int idxChapter = 0;
  std::vector<int> mapsLevel;           // level numbers
  std::vector<std::string> mainsLevel;  // the player's fish
  std::vector<bool> hardDifficult;
  std::vector<bool> challengeDifficult;                // timed
  std::vector<std::string> haveMainCharacter;          // the fish where it differs from the level before, else ""
  std::vector<std::string> haveMainCharacter1stTimes;  // the fish where the road first has it, else ""
};

/// The chapters in road order: the runs of levels that share a lobby background. Owned by the Database.
struct GroupLevel {
  GroupLevel() = default;
  explicit GroupLevel(const LevelRemoteConfig& levels);

  std::vector<GroupLevelConfigData> groupLevel;

  /// The chapter of level number `config`, and the one after it (the first after the last). Both are null when no
  /// chapter has the level.
  const GroupLevelConfigData* GetGroup(int config, const GroupLevelConfigData*& nextGroup) const;
};

/// What the level road shows of the chapters and of the playable fish.
struct GroupLevelConfig : SingletonScriptableObject<GroupLevelConfig> {
  std::vector<FishConfig*> mainCharacter;
  std::vector<LocalizeObject> chapterName;
  LocalizeObject chapterLabel;  // the word before a chapter's number

  /// Empty beyond the list.
  std::string GetChapterName(int idx) const;

  void Fields(auto& field) {
    field("mainCharacter", mainCharacter);
    field("chapterName", chapterName);
    field("chapterLabel", chapterLabel);
  }
};

}  // namespace game
