/*
 * Gives the static signals their storage and empties the level's share of them in one call. The
 * signals outlive any scene, so ReleaseGameplay drops what the level's objects registered while
 * the signals themselves stay ready for the next level. Registration for a new level therefore has
 * to come after that call, or it is lost with the old one. The lobby and meta signals are left
 * out, so their listeners carry over from scene to scene.
 */
#include "level/game_event.h"

namespace game {

// Defined here rather than inline, since nearly every file includes the header.
decltype(GameEvent::OnUpdateCurrency) GameEvent::OnUpdateCurrency;
// decltype takes the type from the header, so a change to a signal's arguments is made there
// alone. A new signal still needs its own definition here, or its first use fails to link.
decltype(GameEvent::OnBannerAds) GameEvent::OnBannerAds;
decltype(GameEvent::OnUpdateLocalize) GameEvent::OnUpdateLocalize;
decltype(GameEvent::OnBoosterEquipedToggle) GameEvent::OnBoosterEquipedToggle;
decltype(GameEvent::OnShowReward) GameEvent::OnShowReward;
// From here to the last definition, each signal must also be listed in ReleaseGameplay; nothing
// checks this at compile time.
decltype(GameEvent::OnLevelInitDone) GameEvent::OnLevelInitDone;
decltype(GameEvent::OnLevelStart) GameEvent::OnLevelStart;
decltype(GameEvent::OnLevelRun) GameEvent::OnLevelRun;
decltype(GameEvent::OnPause) GameEvent::OnPause;
decltype(GameEvent::OnMCLevelUp) GameEvent::OnMCLevelUp;
decltype(GameEvent::OnLevelComplete) GameEvent::OnLevelComplete;
decltype(GameEvent::OnShowMermaid) GameEvent::OnShowMermaid;
decltype(GameEvent::OnLevelEnd) GameEvent::OnLevelEnd;
decltype(GameEvent::OnShowResult) GameEvent::OnShowResult;
decltype(GameEvent::OnLevelRestart) GameEvent::OnLevelRestart;
decltype(GameEvent::OnCleanLevel) GameEvent::OnCleanLevel;
decltype(GameEvent::OnDeadByMainCharacter) GameEvent::OnDeadByMainCharacter;
decltype(GameEvent::OnDeadWithOtherFish) GameEvent::OnDeadWithOtherFish;
decltype(GameEvent::OnFishReport) GameEvent::OnFishReport;
decltype(GameEvent::OnGoldReport) GameEvent::OnGoldReport;
decltype(GameEvent::OnAddReportAnalytics) GameEvent::OnAddReportAnalytics;
decltype(GameEvent::OnUpdateScore) GameEvent::OnUpdateScore;
decltype(GameEvent::OnCameraRestart) GameEvent::OnCameraRestart;
decltype(GameEvent::OnCameraFollow) GameEvent::OnCameraFollow;
decltype(GameEvent::OnShakeCamera) GameEvent::OnShakeCamera;
decltype(GameEvent::OnSwipeChange) GameEvent::OnSwipeChange;
decltype(GameEvent::OnUpdateUILevel) GameEvent::OnUpdateUILevel;
decltype(GameEvent::OnShowUIPoison) GameEvent::OnShowUIPoison;
decltype(GameEvent::OnShowUIYummy) GameEvent::OnShowUIYummy;
decltype(GameEvent::OnIndicator) GameEvent::OnIndicator;
decltype(GameEvent::OnArielIndicator) GameEvent::OnArielIndicator;
decltype(GameEvent::OnBoosterSpeed) GameEvent::OnBoosterSpeed;
decltype(GameEvent::OnBoosterStun) GameEvent::OnBoosterStun;
decltype(GameEvent::OnBoosterLightbulb) GameEvent::OnBoosterLightbulb;
decltype(GameEvent::OnBoosterLightbean) GameEvent::OnBoosterLightbean;
decltype(GameEvent::OnBoosterExtraLife) GameEvent::OnBoosterExtraLife;
decltype(GameEvent::OnBoosterFrenzyBonus) GameEvent::OnBoosterFrenzyBonus;
decltype(GameEvent::OnReleaseFirstFury) GameEvent::OnReleaseFirstFury;
decltype(GameEvent::OnGetTargetBigger) GameEvent::OnGetTargetBigger;
decltype(GameEvent::OnGetTargetBoosterFirstFury) GameEvent::OnGetTargetBoosterFirstFury;
decltype(GameEvent::OnGetTargetBoosterShieldFish) GameEvent::OnGetTargetBoosterShieldFish;

void GameEvent::ReleaseGameplay() {
  // Generic over the signal types, since each signature is a type of its own and Question differs
  // from Event. The fold calls Clear on each argument from left to right.
  const auto clear = [](auto&... signals) { (signals->Clear(), ...); };
  clear(OnLevelInitDone, OnLevelStart, OnLevelRun, OnPause, OnMCLevelUp, OnLevelComplete, OnShowMermaid, OnLevelEnd,
        OnShowResult, OnLevelRestart, OnCleanLevel);
  clear(OnDeadByMainCharacter, OnDeadWithOtherFish, OnFishReport, OnGoldReport, OnAddReportAnalytics, OnUpdateScore);
  clear(OnCameraRestart, OnCameraFollow, OnShakeCamera, OnSwipeChange, OnUpdateUILevel, OnShowUIPoison, OnShowUIYummy,
        OnIndicator, OnArielIndicator);
  // The three OnGetTarget signals are questions: Clear drops only the owner, which is enough for
  // later calls to return an empty answer.
  clear(OnBoosterSpeed, OnBoosterStun, OnBoosterLightbulb, OnBoosterLightbean, OnBoosterExtraLife, OnBoosterFrenzyBonus,
        OnReleaseFirstFury, OnGetTargetBigger, OnGetTargetBoosterFirstFury, OnGetTargetBoosterShieldFish);
}

}  // namespace game
