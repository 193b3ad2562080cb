#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"
#include "level/scene_instance.h"

namespace game {

class UIIngame;

/// The frenzy: a word of which each score lights one letter a colour further, and which fades when the player stops
/// scoring. The dimmest letter sets the level that multiplies the score. One to a level scene, built with the
/// interface.
class FrenzyTextController : public Component, public SceneInstance<FrenzyTextController> {
 public:
  struct FrenzyData {
    std::string content;  // one character
    int step = 0;         // an index into the colours
  };

  LocalizeObject content{"FRENZY", "hud.frenzy"};
  std::vector<Color> colors{Color::Hex(0xffffff), Color::Hex(0xffe14d), Color::Hex(0x8dff6b), Color::Hex(0xff9b3d),
                            Color::Hex(0xff7ad9)};
  // Game seconds: before the word starts to fade, between its steps, and on a word of one colour.
  float timeHoldDownStep = 1.f;
  float timeDownStep = 0.5f;
  float timeHoldDownFrenzyLevel = 1.f;
  Ref<ui::Text> contentTxt;
  Ref<UIIngame> uiIngame;

  int totalFrenzyLevel = 0;
  Color FrenzyLevelColor() const;

  void LevelUpStep();
  void ResetAll();
  /// A step for each letter, one after another.
  void FrenzyBonusBooster() { StartRoutine(RaiseEveryLetter()); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine RaiseEveryLetter();
  void LevelDownStep();
  int TopStep() const { return static_cast<int>(colors.size()) - 1; }
  int LowestStep() const;
  bool IsFull() const { return totalFrenzyLevel >= TopStep() && LowestStep() >= TopStep(); }
  void Hold(float seconds);
  void ShowWord();
  void SetLevel(int level);

  std::vector<FrenzyData> frenzyData;
  std::vector<std::size_t> curFrenzy;  // the letter that each step raised, oldest first
  float timeDown = 0.f;                // the hold
  float timeDelay = 0.f;               // since it began
  float timeCounter = 0.f;             // since the last step down
  bool isActive = false;               // fading
  std::string word;                    // as shown, with its colours
};

}  // namespace game
