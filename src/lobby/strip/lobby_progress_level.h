#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/levels/group_level.h"
#include "lobby/strip/lobby_dot_level.h"

namespace game {

/// The top bar's level strip: a dot for each level of the current chapter, between the markers of this chapter and the
/// next. After a win it turns the old dot done and the new one current. Its delays are real time.
class LobbyProgressLevel : public Component {
 public:
  /// The fish that has just been presented, until its dot has revealed it.
  static inline Static<std::string> newestCharacter;

  Ref<Object> currentMapParentObj, nextMapParentObj;
  std::vector<Ref<LobbyDotLevel>> dotLevels;
  Template dotSample;  // for a chapter with more levels than there are dots
  Ref<Object> parentDot;
  const LocalizeObject* currentLocalizeObj = nullptr;  // where the title came from

  /// Shows the current level, without animation.
  void SetUp();
  /// Moves on to the current level, and hands over the chapter's title when its dots are shown.
  void ActivePassLevel(Callback<const std::string&> OnGetNewChapterName);
  /// The title.
  std::string GetChapter();
  /// Whether the current level is the first with its fish.
  bool HaveNewCharacter1stTimes(std::string& nameNewCharacter) const;

 private:
  /// The current level's chapter. Also notes the one after it.
  std::optional<GroupLevelConfigData> FindChapter();
  std::string PassLevelHandle(bool restartCharacterDot);
  void AddMissingDots();
  LobbyDotLevel::Data DataOf(std::size_t index) const;
  void FinishDot(LobbyDotLevel& dot);
  void StartDot(LobbyDotLevel& dot, float delay);
  void ReplaceMapNodes();

  // Copies, because a downloaded level file replaces the chapter list.
  std::optional<GroupLevelConfigData> curGroup, nextGroup;
  Ref<Object> curMap, nextMap;
};

}  // namespace game
