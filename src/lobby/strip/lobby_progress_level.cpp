/*
 * Lays out the dots of the chapter that holds curConfig and moves the strip on after a passed
 * level. SetUp draws it at rest; ActivePassLevel looks the chapter up again and animates the step,
 * finishing the old chapter's last dot first when the chapter changes. curGroup is the chapter on
 * show, while nextGroup follows the chapter last looked up. Dots are reused between chapters:
 * missing ones are added and spare ones switched off.
 */
#include "lobby/strip/lobby_progress_level.h"

#include <algorithm>

#include "data/config/levels/level_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/addressable_ext.h"

namespace game {
namespace {

using DotState = LobbyDotLevel::DotState;

constexpr float kStepSeconds = 0.6f;
constexpr float kBadgeDelay = 0.3f;

int CurConfig() { return UserSaveData::Ins()->curConfig; }

std::optional<std::size_t> CurrentIndexIn(const GroupLevelConfigData& chapter) {
  const auto found = std::ranges::find(chapter.mapsLevel, CurConfig());
  if (found == chapter.mapsLevel.end()) return std::nullopt;
  return static_cast<std::size_t>(found - chapter.mapsLevel.begin());
}

// The old marker goes first, and the node stays null when there is no chapter, no lobby record or
// no marker to load.
void ReplaceMapNode(Ref<Object>& node, const std::optional<GroupLevelConfigData>& chapter, Object& holder) {
  AddressableExt::RemoveAddressableIntance(std::exchange(node, nullptr));
  const LobbyConfigData* lobby = chapter ? Database::lobbyConfig()->GetLobbyConfig(chapter->lobbyBG) : nullptr;
  if (const Template marker = lobby ? lobby->lobbyMapNodeAR.Load() : Template()) node = marker.Instantiate(holder);
}

}  // namespace

// More than a lookup: it fills the database's chapters from the remote ones when they are missing
// or empty, and it sets nextGroup. curGroup is left to the caller, so the strip can go on showing
// the old chapter. When no chapter is found, nextGroup keeps its value.
std::optional<GroupLevelConfigData> LobbyProgressLevel::FindChapter() {
  Database& database = *Database::Ins();
  if ((!database.groupLevel || database.groupLevel->groupLevel.empty()) && database.levelRemote) {
    database.groupLevel.emplace(*database.levelRemote);
  }
  const GroupLevelConfigData* next = nullptr;
  const GroupLevelConfigData* chapter =
      database.groupLevel ? database.groupLevel->GetGroup(CurConfig(), next) : nullptr;
  if (!chapter) {
    Log::Error("Group NULL at: {}", CurConfig());
    return std::nullopt;
  }
  nextGroup = next ? std::optional(*next) : std::nullopt;
  return *chapter;
}

void LobbyProgressLevel::SetUp() {
  curGroup = FindChapter();
  if (!curGroup) return;
  AddMissingDots();
  for (std::size_t i = 0; i < dotLevels.size(); ++i) {
    // With 12 dots and a chapter of 10 levels, dots 10 and 11 are switched off and kept for a
    // longer chapter.
    const bool isUsed = i < curGroup->mapsLevel.size();
    if (isUsed) dotLevels[i]->SetUp(DataOf(i));
    dotLevels[i]->GetObject().SetActive(isUsed);
  }
  ReplaceMapNodes();
}

void LobbyProgressLevel::AddMissingDots() {
  while (dotLevels.size() < curGroup->mapsLevel.size()) {
    dotLevels.push_back(dotSample.Instantiate(parentDot).Get<LobbyDotLevel>());
    // A new dot is added at the end, so the next chapter's marker is moved behind it again.
    nextMapParentObj->SetAsLastSibling();
  }
}

// The chapter's lists run side by side, so `index` has to lie within mapsLevel and curGroup has to
// be set.
LobbyDotLevel::Data LobbyProgressLevel::DataOf(std::size_t index) const {
  return {curGroup->mapsLevel[index], CurConfig(), curGroup->haveMainCharacter[index], curGroup->hardDifficult[index],
          curGroup->challengeDifficult[index]};
}

void LobbyProgressLevel::ReplaceMapNodes() {
  ReplaceMapNode(curMap, curGroup, *currentMapParentObj);
  ReplaceMapNode(nextMap, nextGroup, *nextMapParentObj);
}

void LobbyProgressLevel::ActivePassLevel(Callback<const std::string&> OnGetNewChapterName) {
  const auto newGroup = FindChapter();
  if (!newGroup) return;
  if (!curGroup || curGroup->idxChapter == newGroup->idxChapter) {
    curGroup = newGroup;
    return OnGetNewChapterName(PassLevelHandle(false));
  }

  // The old chapter's last dot is finished while curGroup still describes that chapter. The new
  // one is taken over after 0.6 s, and its dots start 1.2 s later, 1.8 s after the call.
  FinishDot(*dotLevels[curGroup->mapsLevel.size() - 1]);
  Tween::CallAfterReal(this, kStepSeconds, [this, newGroup, OnGetNewChapterName = std::move(OnGetNewChapterName)] {
    curGroup = newGroup;
    Tween::CallAfterReal(this, 2.f * kStepSeconds,
                         [this, OnGetNewChapterName] { OnGetNewChapterName(PassLevelHandle(true)); });
  });
}

std::string LobbyProgressLevel::PassLevelHandle(bool restartCharacterDot) {
  const auto current = curGroup ? CurrentIndexIn(*curGroup) : std::nullopt;
  // Without the current level in the chapter nothing moves, and the caller gets an empty name.
  if (!current) return {};
  AddMissingDots();

  for (std::size_t i = 0; i < dotLevels.size(); ++i) {
    LobbyDotLevel& dot = *dotLevels[i];
    if (restartCharacterDot) dot.RestartDot();
    const bool isUsed = i < curGroup->mapsLevel.size();
    dot.GetObject().SetActive(isUsed);
    if (!isUsed) continue;

    dot.UpdateData(DataOf(i));
    // Written as a sum because the index is unsigned: `*current - 1` would wrap round at the
    // chapter's first level. With the current index 3, dot 2 finishes, dot 3 starts and the others
    // are set at rest.
    if (i + 1 == *current) {
      FinishDot(dot);
    } else if (i == *current) {
      // The first dot has none before it to wait for. The others let the previous dot finish at
      // 0.6 s and pop in at 1.2 s.
      StartDot(dot, i == 0 ? kStepSeconds : 2.f * kStepSeconds);
    } else {
      dot.UpdateDot(false);
      dot.SetBadges(i < *current, false);
      dot.SetNewCharacter(false);
    }
  }
  ReplaceMapNodes();
  return GetChapter();
}

void LobbyProgressLevel::FinishDot(LobbyDotLevel& dot) {
  // In PassLevelHandle the data already counts this level as done, so the current look is set by
  // hand to give the change something to start from.
  dot.SetDot(DotState::Current, false);
  dot.SetArrow(false);
  dot.SetBadges(false, false);
  Tween::CallAfterReal(dot, kStepSeconds, [&dot] {
    dot.SetDot(DotState::Done, true);
    dot.SetBadges(true, true);
    dot.SetNewCharacter(false);
  });
}

void LobbyProgressLevel::StartDot(LobbyDotLevel& dot, float delay) {
  dot.SetDot(DotState::Normal, false);
  Tween::CallAfterReal(dot, delay, [&dot] {
    dot.SetDot(DotState::Current, true);
    // Only notes that the arrow is wanted; it appears with the dot's UpdateArrow.
    dot.SetArrow(true);
    dot.SetNewCharacter(true);
    Tween::CallAfterReal(dot, kBadgeDelay, [&dot] { dot.SetBadges(false, false); });
  });
}

std::string LobbyProgressLevel::GetChapter() {
  const GroupLevelConfig& config = *Database::groupLevelConfig();
  const int curLevel = UserSaveData::Ins()->curLevel;
  // Equal numbers mean the first round, in which chapters have names. Later rounds, and chapters
  // without a name, get the label with a number.
  if (curLevel == CurConfig()) {
    if (!curGroup) return {};
    if (std::string name = config.GetChapterName(curGroup->idxChapter); !name.empty()) {
      currentLocalizeObj = &config.chapterName[static_cast<std::size_t>(curGroup->idxChapter)];
      return name;
    }
  }

  // Past the last level the road starts again, and its chapters go on counting from where the last round ended.
  const auto& chapters = Database::Ins()->groupLevel.value().groupLevel;
  const int maxLevel = std::max(Database::levelConfig()->MaxLevel(), 1);
  const int levelInRound = (curLevel - 1) % maxLevel + 1;
  // The division comes first and gives the finished rounds. With chapters of 40 and 60 levels,
  // curLevel 250 is level 50 of its round and has 249 / 100 * 2 = 4 chapters behind it. The loop
  // adds the first chapter, as 40 < 50, and the label shows 6.
  int chaptersPassed = (curLevel - 1) / maxLevel * static_cast<int>(chapters.size());
  int levels = 0;
  for (const GroupLevelConfigData& chapter : chapters) {
    levels += static_cast<int>(chapter.mapsLevel.size());
    if (levels < levelInRound) ++chaptersPassed;
  }
  currentLocalizeObj = &config.chapterLabel;
  return fmt::format("{0} {1}", config.chapterLabel.Content(), chaptersPassed + 1);
}

bool LobbyProgressLevel::HaveNewCharacter1stTimes(std::string& nameNewCharacter) const {
  nameNewCharacter.clear();
  if (!curGroup) return false;
  // The strip may not have moved on to the current level's chapter yet.
  for (const auto* chapter : {&curGroup, &nextGroup}) {
    if (const auto index = *chapter ? CurrentIndexIn(**chapter) : std::nullopt) {
      nameNewCharacter = (*chapter)->haveMainCharacter1stTimes[*index];
      // Stops at the first chapter that holds the level, even when no fish is listed for it; the
      // name then stays empty and the result is false.
      break;
    }
  }
  return !nameNewCharacter.empty();
}

}  // namespace game
