// How an attempt ends: the result, the revive, the restart and the way back to the lobby.

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "foundation/view/dialog_manager.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level_ui/level_analytics.h"
#include "level_ui/ui_countdown.h"
#include "level_ui/ui_ingame.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "lobby/loading/loading_dialog.h"
#include "lobby/screen/lobby_view.h"
#include "startup/ads/ads_handler.h"

namespace game {
namespace {

constexpr float kResultDelay = 1.f;  // real time
constexpr std::int64_t kReviveSeconds = 30;

}  // namespace

void UIIngame::ResultGame(bool isWin) {
  gameController->HoldComeback();
  SetControlEnable(false);
  // A pause now would freeze the panel, and offer to give up a level that is over.
  pauseBtn->SetEnabled(false);
  AdsHandler::Ins()->ShowBanner(isWin ? AdBannerScreenDefine::uiWin : AdBannerScreenDefine::uiLose, AdNetwork::Max);
  isWinPending = isWin;
  // A win can follow a time-out's loss within the wait; only the win is shown.
  pendingResult.Kill();
  pendingResult = Tween::CallAfterReal(this, kResultDelay, [this, isWin] {
    winObj->SetActive(isWin);
    loseObj->SetActive(!isWin);
    isEnd = true;
  });
}

void UIIngame::WithdrawLoss() {
  pendingResult.Kill();
  loseObj->SetActive(false);
}

// The won level is saved as passed at once, and its gold waits for the panel; leaving before it must not lose that
// gold.
void UIIngame::OnFocus(bool hasFocus) {
  if (hasFocus || !isWinPending) return;
  UserSaveData& save = *UserSaveData::Ins();
  save.isGetGameLevel = true;  // the gold is for the level just played
  BookLevelGold("level_win");
  save.isGetGameLevel = false;
}

void UIIngame::TryAgain() {
  SetControlEnable(true);
  pauseBtn->SetEnabled(true);  // switched off with the result
  GameEvent::OnBoosterExtraLife(1);
  if (timeCd && gameController->IsTimed() && !timeCd->IsRemindCd()) {
    timeCd->UpdateCountdown(kReviveSeconds, /*isAdditive=*/false, /*isSeconds=*/false);
  }
  gameController->TryAgain({});
  isEnd = false;
}

void UIIngame::LevelRestart() {
  StopTimer();
  UserCurrency::From = "level_fail";
  UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, TakeLevelGold(), /*isRunAnim=*/false);
  Database::Tracking(AnalyticsEventDefine::level_restart, LevelStanding(gameController->gameLevel));
  AdsHandler::Ins()->HideBanner(AdNetwork::Max);

  const Callback<> restart{this, [] { GameEvent::OnLevelRestart(); }};
  if (GrowthStage() > 0) return restart();
  AdsHandler::Ins()->ShowInters(/*giveUpStatus=*/false, /*isCompleteLevel=*/false, restart);
}

void UIIngame::BackLobby(bool giveUp) {
  KillTweens();
  StopTimer();
  PoolSystemNoSingleton::CleanAll();
  GameEvent::OnCleanLevel();
  BookLevelGold(giveUp ? "level_fail" : "level_win");

  // The slot that a video opened was for this level only.
  UserSaveData& save = *UserSaveData::Ins();
  save.ads.isOpenBoosterBonus = false;
  if (!save.inventory.equipBooster.empty()) save.inventory.equipBooster.back() = BoosterDefine::None;
  AdsHandler::Ins()->HideBanner(AdNetwork::Max);

  const Callback<> leave{this, [this] {
                           OpenLobby();
                           DialogManager::Ins()->Hide(UIViewId::Dialogs::LoseStreakDialog);
                         }};
  if (!giveUp) return leave();
  Database::Tracking(AnalyticsEventDefine::level_quit, {GrowthStage(), LevelStanding(gameController->gameLevel)});
  SomethingNewDialog::IsResult = false;
  AdsHandler::Ins()->ShowInters(/*giveUpStatus=*/false, /*isCompleteLevel=*/false, leave);
}

void UIIngame::TutorialBackToLobby() {
  KillTweens();
  OpenLobby();
}

void UIIngame::LevelEnd(bool isWin) {
  int& gold = *LobbyView::MarkPlayAnimGold;
  if (gold == 0) gold = gameController->report.totalGold;
  Database::Tracking(AnalyticsEventDefine::level_end,
                     {isWin ? "win" : "lose", gold, LevelStanding(gameController->gameLevel)});
  SomethingNewDialog::IsResult = isWin;
}

void UIIngame::BookLevelGold(const char* source) { BookGold(TakeLevelGold(), source); }

void UIIngame::BookGold(int gold, const char* source) {
  if (gold == 0) return;
  *LobbyView::MarkPlayAnimGold += gold;
  UserCurrency::From = source;
  UserSaveData::Ins()->currency.AddCurrencyWithoutTrigger(CurrencyDefine::GOLD, gold);
}

int UIIngame::TakeLevelGold() { return std::exchange(isGoldBooked, true) ? 0 : gameController->report.totalGold; }

void UIIngame::ReportAchievements() { achievements.Report(gameController->report); }

void UIIngame::OpenLobby() {
  LoadingDialog::Open(LoadingStateDefine::Exit_Game, gameController->mainCharacter->nameFish);
}

void UIIngame::KillTweens() { Log::Info("Killed {} tweens", Tween::KillAll()); }

/// Else it could run out behind an ad or the loading screen, and decide an attempt that the player has left.
void UIIngame::StopTimer() {
  if (timeCd) timeCd->ForceStopCd();
}

}  // namespace game
