/*
 * Cuts the level list into the chapters of the road and tells which chapter holds a level. The
 * constructor walks the list once, in order, settling each level's background and fish before it
 * extends the current chapter's parallel lists. It reads the Database's configs and the
 * FishDatabase on the way, so these must be available before a GroupLevel is built from levels.
 */
#include "data/config/levels/group_level.h"

#include <set>

#include "data/config/fish/fish_database.h"
#include "data/database.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

/// The road must show the background that the level will get, and a name that the package lacks gets the packaged one.
const std::string& BackgroundOf(const LevelRemoteConfigData& level) {
  const LevelConfigData* packaged = Database::levelConfig()->Find(level.level);
  // A level that is not packaged has nothing to fall back on and keeps its name, known or not.
  return packaged && !Database::lobbyConfig()->GetLobbyConfig(level.lobbyBG) ? packaged->lobbyBG : level.lobbyBG;
}

/// Likewise the fish: a name that no fish has leaves the level with the packaged one, which the lobby must present.
std::string FishOf(const LevelRemoteConfigData& level) {
  std::string name = level.mainCharacter ? level.mainCharacter->character : "";
  if (name.empty() || FishDatabase::Ins()->FindMain(name)) return name;
  const LevelConfigData* packaged = Database::levelConfig()->Find(level.level);
  return packaged && packaged->mainCharacter.character ? packaged->mainCharacter.character->nameFish : name;
}

}  // namespace

GroupLevel::GroupLevel(const LevelRemoteConfig& levels) {
  std::string previousFish;
  std::set<std::string> seenFish;
  for (const LevelRemoteConfigData& level : levels.levelConfig) {
    const std::string& background = BackgroundOf(level);
    // Only neighbours are compared, so a background that comes back later opens a new chapter: A,
    // A, B, A makes three.
    if (groupLevel.empty() || groupLevel.back().lobbyBG != background) {
      groupLevel.emplace_back().lobbyBG = background;
      groupLevel.back().idxChapter = static_cast<int>(groupLevel.size()) - 1;
    }
    const std::string fish = FishOf(level);
    GroupLevelConfigData& chapter = groupLevel.back();
    chapter.mapsLevel.push_back(level.level);
    chapter.mainsLevel.push_back(fish);
    chapter.hardDifficult.push_back(level.isHardMode);
    chapter.challengeDifficult.push_back(level.gameMode != GameMode::Normal);
    // The exchange stores this fish and hands back the one before it, which carries over from
    // chapter to chapter. Fish X, X, Y, X give X, "", Y, X here, but X, "", Y, "" in the next
    // list, where the set remembers every fish so far.
    chapter.haveMainCharacter.push_back(std::exchange(previousFish, fish) != fish ? fish : "");
    chapter.haveMainCharacter1stTimes.push_back(seenFish.insert(fish).second ? fish : "");
  }
}

const GroupLevelConfigData* GroupLevel::GetGroup(int config, const GroupLevelConfigData*& nextGroup) const {
  for (std::size_t i = 0; i < groupLevel.size(); ++i) {
    if (!ListExt::Contains(groupLevel[i].mapsLevel, config)) continue;
    // The modulo wraps the last chapter to the first; a lone chapter is its own successor.
    nextGroup = &groupLevel[(i + 1) % groupLevel.size()];
    return &groupLevel[i];
  }
  nextGroup = nullptr;
  return nullptr;
}

std::string GroupLevelConfig::GetChapterName(int idx) const {
  // A negative index becomes huge when unsigned, so one comparison covers both ends.
  const auto position = static_cast<std::size_t>(idx);
  return position < chapterName.size() ? chapterName[position].Content() : "";
}

}  // namespace game
