// The lobby's pop-up chain: what the last level or the passing of time earned, one dialog after another.

#include <algorithm>

#include "data/database.h"
#include "data/save/leaderboard_save_data.h"
#include "foundation/view/dialog_manager.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "lobby/features/feature_marks.h"
#include "lobby/screen/lobby_view.h"
#include "lobby/topbar/topbar.h"
#include "meta/daily_reward/daily_reward_dialog.h"
#include "meta/daily_reward/daily_reward_trigger.h"
#include "startup/notifications/notification_controller.h"

namespace game {
namespace {

using UIViewId::Dialogs;

// False also while there is no controller, in which case a request that is due opens its dialog.
bool MayNotify() { return *NotificationController::Instance && NotificationController::Instance->GrantedPermission(); }

}  // namespace

// Raises flags when more starfish are collected than the league's score holds, for instance 120
// against 100; equal numbers change nothing. It never lowers a flag.
void LobbyView::UpdateLeagueFlags() {
  UserSaveData& save = *UserSaveData::Ins();
  const LeaderboardSaveData& league = *LeaderboardSaveData::Ins();
  if (save.userInfo.starfishCollected <= league.userLeagueData.score) return;

  save.isShowAddStarfish = true;
  if (!league.IsMaxLeague() && (league.userLeagueData.rank == 1 || league.CheckRankUp())) save.isShowLeague = true;
}

// Takes over the dialog's single onHideAction, replacing whatever was set there before, so one
// dialog can have one waiter at a time.
void LobbyView::ContinueAfter(Ref<View> dialog, Step next) {
  dialog->onHideAction = {this, [dialog, next = std::move(next)] {
                            dialog->onHideAction = nullptr;
                            next();
                          }};
}

// When the condition fails, `next` runs within this call. A chain with nothing to show therefore
// reaches UpdateProgressLevel without waiting for a frame.
void LobbyView::ShowIf(bool condition, Dialogs dialog, Step next) {
  if (!condition) return next();
  ContinueAfter(DialogManager::Ins()->Show(dialog), std::move(next));
}

void LobbyView::ShowNewCharacter() {
  std::string name;
  // The call fills `name`, which the dialog takes as its parameter. ShowSomethingNew is virtual,
  // so the unlocking lobby branches off here.
  if (!Topbar::Ins()->IsShowNewCharacter(name)) return ShowSomethingNew();
  ContinueAfter(DialogManager::Ins()->Show(Dialogs::NewCharacterDialog, {name}), [this] { ShowSomethingNew(); });
}

void LobbyView::ShowSomethingNew() {
  ShowIf(SomethingNewDialog::CanOpen(), Dialogs::SomethingNewDialog, [this] { ShowLeague(); });
}

void LobbyView::ShowLeague() {
  ShowIf(UserSaveData::Ins()->isShowAddStarfish, Dialogs::LeagueDialog, [this] { ShowNewLeague(); });
}

void LobbyView::ShowNewLeague() {
  ShowIf(UserSaveData::Ins()->isShowNewLeague, Dialogs::NewLeagueDialog, [this] { ShowDailyReward(); });
}

// Opens on a new day, or without one when the reward was never taken and its feature is complete.
// In the never-taken case the countdown is started before the dialog shows.
void LobbyView::ShowDailyReward() {
  const bool isUnstarted = UserSaveData::Ins()->userDailyReward.isFirstTimeGetDailyReward;
  const bool opens =
      dailyRewardTrigger->CheckNewDay() || (isUnstarted && FeatureMarks::IsComplete(FeatureMarks::DailyReward()));
  if (opens) {
    if (isUnstarted) dailyRewardTrigger->SetUpAndRunCountdown();
    DailyRewardDialog::sourceOpen = DailyRewardDialog::kOpenedAutomatically;
  }
  ShowIf(opens, Dialogs::DailyRewardDialog, [this] { ShowAnimGold(); });
}

void LobbyView::ShowAnimGold() {
  Topbar::BringToFront();
  if (const int gold = *MarkPlayAnimGold; gold >= 1) {
    Topbar::GoldAnimStartPosition(playBtnTrans->Position2D());
    // The gold is already in the balance, so the animation starts from the amount before it: with
    // 500 in the balance and 40 marked, it gets 460 and 40. Clearing the mark keeps the next chain
    // from playing it again.
    Topbar::Ins()->PlayGoldAnim(UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD) - gold, gold);
    MarkPlayAnimGold = 0;
  }
  ShowRating([this] { ShowNotification([this] { UpdateProgressLevel(); }); });
}

void LobbyView::ShowRating(const Step& next) {
  const UserSaveData& save = *UserSaveData::Ins();
  // Used up even when the other conditions fail, so the view's first chain never asks, whatever
  // the level.
  const bool isFirstChain = std::exchange(firstRateOpen, false);
  const bool asks = !isFirstChain && !save.isRated && LevelShowRate != save.curLevel &&
                    Database::Ins()->ratingRemote.Have(save.curLevel);
  // Remembered so that later chains on the same level do not ask again.
  if (asks) LevelShowRate = save.curLevel;
  ShowIf(asks, Dialogs::RateUsDialog, next);
}

void LobbyView::ShowNotification(const Step& next) {
  const int level = UserSaveData::Ins()->curLevel;
  const bool isFirstChain = std::exchange(firstNotificationOpen, false);
  const bool isDue = !isFirstChain && LevelShowNotification != level &&
                     std::ranges::count(Database::Ins()->ratingRemote.notificationLevel, level) > 0;
  // The level counts as handled even when permission is already granted and no dialog opens.
  if (isDue) LevelShowNotification = level;
  ShowIf(isDue && !MayNotify(), Dialogs::NotificationDialog, next);
}

void LobbyView::UpdateProgressLevel() {
  Topbar::Ins()->ShowAndUpdateProgressLevel(false);
  // Comes last, because listeners such as the spotlight tutorials expect no more pop-ups from this
  // chain.
  onChainDone();
}

}  // namespace game
