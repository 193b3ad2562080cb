#pragma once

#include <string>

#include "lobby/interface_fwd.h"

namespace game {

/// An element of the level strip.
class LobbyDot : public Component {
 public:
  enum class DotDefine { MAP, LEVEL };

  DotDefine define = DotDefine::MAP;
};

/// One level on the strip: done, current or to come, with a badge when it is hard, timed or brings a new fish.
class LobbyDotLevel : public LobbyDot {
 public:
  enum class DotState { Normal, Current, Done };

  struct Data {
    int level = 0;
    int userLevel = 0;        // the current level's record number
    std::string nameNewMain;  // the fish that takes over here, if any
    bool hardDifficult = false;
    bool challengeDifficult = false;
  };

  Ref<Object> normalDot, currentDot, doneDot;  // drawn one over the other
  Ref<Object> arrowCurrentDot;
  Ref<Object> notifyCurrent, notifyDone, notifyHard, notifyChallenge;
  Ref<Object> notifyFishHide, notifyFishShow;  // hold the fish's badge, covered and revealed
  Ref<ui::Text> levelTxt;

  /// Takes the values and shows them, without animation.
  void SetUp(Data value);
  /// Takes the values, but leaves the looks as they are.
  void UpdateData(Data value);
  void UpdateDot(bool isPlayAnim);
  void SetDot(DotState state, bool isPLayAnim);
  /// An arrow that is wanted appears only with UpdateArrow, once the dot has popped in.
  void SetArrow(bool isActiveArrow);
  void UpdateArrow();
  /// SetHardMode, then SetChallengeMode.
  void SetBadges(bool isPassLevel, bool isPlayAnim);
  void SetHardMode(bool isPassLevel, bool isPlayAnim);
  void SetChallengeMode(bool isPassLevel, bool isPlayAnim);
  void SetNewCharacter(bool isPlayAnim);
  /// Takes every badge off.
  void RestartDot();

 private:
  DotState State() const;
  void SetBadge(bool applies, Object& badge, bool isPassLevel, bool isPlayAnim);
  void MakeCharacterBadges();
  void DestroyCharacterBadges();

  Data data;
  Ref<Object> notifyShow, notifyHide;
  std::string curNewMain;  // whose badges those are
  bool setDotPlayAnim = false;
};

}  // namespace game
