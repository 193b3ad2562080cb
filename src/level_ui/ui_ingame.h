#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/localize_object.h"
#include "foundation/prelude.h"
#include "level_ui/achievement_ledger.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
class ViewContainer;
}  // namespace engine::ui

namespace game {

class Fish;
class GameController;
class MainCharacter;
class TargetIndicator;
class TutorialBoosterIngame;
class UIAchievementPopupNotify;
class UICountdown;
class UICounterFollow;
class UIGameControl;
class UIInGameBooster;
class UIMenuGrowth;
class UIYummyFollow;
struct EnemyConfigGroup;

/// The root of a level's interface. It holds the heads-up display and the panels, switches the controls, routes the
/// end of the level to its panel, and carries out the ways out of it: winning, giving up and restarting. One in each
/// level scene; the GameController calls it directly.
class UIIngame : public Component {
 public:
  /// From when a result panel opens until play resumes.
  static inline Static<bool> isEnd;

  Ref<GameController> gameController;

  Ref<Object> winObj;
  Ref<Object> loseObj;
  Ref<Object> pauseObj;
  Ref<Object> x2ExpObj;
  Ref<Object> hardBanner;
  Ref<Object> timeBanner;  // in the timed scene only
  Ref<ui::ViewContainer> uiPreBooster;
  Ref<TutorialBoosterIngame> tutBooster;
  Ref<UIAchievementPopupNotify> achievementPopupNotify;

  Ref<UIGameControl> controlObj;
  Ref<ui::Button> pauseBtn;
  Ref<Object> speedBoostObj;  // the dash button
  Ref<Object> suckObj;
  std::vector<Ref<UIInGameBooster>> ingameBoosters;  // one for each equip slot
  Ref<Object> testGroup;

  Ref<UICountdown> speedDashCd;
  Ref<UICountdown> suckCd;
  Ref<UICountdown> speedBoostCd;
  Ref<UICountdown> timeCd;  // in the timed scene only

  Template indicatorSample;
  Ref<ui::RectTransform> masterCanvas;
  Ref<Object> parentIndicator;
  Ref<TargetIndicator> arielIndicator;
  Ref<UICounterFollow> uiPoison;
  Ref<UIYummyFollow> uiYummy;

  Ref<UIMenuGrowth> menuGrowth;
  Ref<ui::Text> extraLifeTxt;
  Ref<ui::Text> frenzyBonusTxt;
  Ref<ui::Text> scoreTxt;
  Ref<ui::Text> levelTxt;
  LocalizeObject levelLocalize;

  // Before play

  /// Begins an attempt: at the start of the level and at every restart.
  void SetupUiMenuGrowth(Ref<MainCharacter> mainCharacter, const std::vector<float>& exp,
                         const std::vector<EnemyConfigGroup>& enemies);
  void SetUpTimeLimit(std::int64_t timeLimit);
  void ShowPreBooster(Callback<> onDone);
  void ShowHardBanner(Callback<> onDone);
  void ShowTimeBanner(Callback<> onDone);
  void ActiveBoosterTut(Callback<> onHideTut);

  // In play

  void GameWork();
  void SetControlEnable(bool value);
  /// Without `runImmediate` the timer only shows the limit.
  void StartCountdownTimeMode(std::int64_t timeLimit, bool runImmediate);
  void UpdateExtraLife(int totalExtraLife);
  void UpdateFrenzyBonus();
  void SetSpeedBoostDeactive(float cd);
  void SetSuckDeactive(float cd);
  void ForceStopCDDashSkill();
  void ForceStopCDSuckSkill();
  void BoosterSpeed(float valueBoost, float durationBoost);
  void ForceHideBoosterSpeed();
  void ActiveX2ExpIcon(bool active);
  /// An empty target hides the ring, and an empty fish the bubble.
  void ShowUiPoision(Ref<Object> target, float cd);
  void ShowUiYummy(Ref<MainCharacter> main);
  void ShowIndicator(Ref<Fish> target);
  void ShowArielIndicator(Ref<Object> target);
  /// The growth stage of the player's fish, from 0.
  int GrowthStage() const;

  // The end of an attempt

  void ResultGame(bool isWin);
  /// Takes back a loss that is out, with its panel, whether it shows yet or not.
  void WithdrawLoss();
  /// The revive, once it is paid.
  void TryAgain();
  void LevelRestart();
  void BackLobby(bool giveUp);
  /// Leaves without booking anything.
  void TutorialBackToLobby();
  void LevelEnd(bool isWin);
  /// Pays gold quietly, and leaves it to the lobby to animate. `source` is for analytics.
  static void BookGold(int gold, const char* source);
  /// The same with this attempt's gold, unless that has been paid.
  void BookLevelGold(const char* source);
  /// Adds the fish eaten since the last call to their achievements.
  void ReportAchievements();

  // For testers: win, grow, and gain starfish.

  void ForceTest();
  void ForceTest1();
  void ForceTest2();

 private:
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void SetUpBoosterButtons();
  void ShowBanner(Object& banner, Callback<> onDone);
  void OpenLobby();
  void StopTimer();
  static void KillTweens();
  /// The attempt's gold the first time, and 0 after that.
  int TakeLevelGold();

  AchievementLedger achievements;
  std::vector<engine::Sprite> newlyEdible;  // the fish that a meal has just made edible, filled again after each
  Tween pendingResult;
  bool isWinPending = false;  // from the win until its panel books the gold
  bool isGoldBooked = false;
};

}  // namespace game
