/*
 * Brings the saved gift days up to date with the clock and draws them as a row of buttons. Showing
 * the grid, a change of focus and the end of the countdown each run the check before the redraw,
 * so that the buttons are drawn from days already opened. A claim takes two steps through one
 * stored number: a button's callback records the day, and the later claim passes that day to the
 * save. The lobby's badges follow a claim, and a check that a clock set back has not cut short.
 */
#include "meta/daily_reward/daily_reward_controller.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"
#include "foundation/widgets/ui_countdown.h"
#include "lobby/screen/lobby_view.h"
#include "meta/daily_reward/ui_day_reward.h"
#include "meta/rewards/ui_reward_button.h"

namespace game {
namespace {

constexpr char kPlacement[] = "daily_reclaim";

UserDailyReward& Gifts() { return UserSaveData::Ins()->userDailyReward; }

}  // namespace

const std::vector<RewardData>& DailyRewardController::RewardsOfDay(int day) {
  // Static, because the function returns a reference and a day without rewards still needs
  // something that outlives the call.
  static const std::vector<RewardData> kNone;
  const DailyRewardConfig& config = *Database::dailyRewardConfig();
  const std::vector<int>& choices = Gifts().dayRewardIdx;
  // Day 0 wraps round to a huge index here, so it fails the bounds check below just as a day past
  // the list does.
  const auto index = static_cast<std::size_t>(day - 1);
  // An older save may have fewer entries, or name a set that the configuration no longer has: the day's own set then.
  const int choice = index < choices.size() ? choices[index] : -1;
  // With two sets for the day, a saved choice of 1 returns the second; a choice of 2 fails the
  // bound and falls through to the day's own rewards.
  if (const LoopDayRewardConfig* sets = config.GetLoopDayRewardConfig(day);
      choice >= 0 && sets && choice < static_cast<int>(sets->data.size())) {
    return sets->data[static_cast<std::size_t>(choice)].reward;
  }
  const DayRewardConfig* own = config.GetDayRewardConfig(day);
  return own ? own->reward : kNone;
}

void DailyRewardController::OnCreate() { onCountDownDone = {this, &DailyRewardController::LoopReward}; }

void DailyRewardController::OnEnable() {
  if (uICountdown) uICountdown->onCountdownDone.Add(onCountDownDone);
  CheckDailyReward();
  UpdateUI();
  TrackingRewardAdsShow();
}

void DailyRewardController::OnDisable() {
  if (uICountdown) uICountdown->onCountdownDone.Remove(this);
}

void DailyRewardController::OnFocus(bool /*hasFocus*/) {
  CheckDailyReward();
  UpdateUI();
}

void DailyRewardController::CheckDailyReward() {
  UserDailyReward& gifts = Gifts();
  const std::int64_t reading = clock.Reading();
  // Returning before any write keeps loginTime at the latest reading, so checks take effect again
  // once the clock has caught up with it.
  if (reading < gifts.loginTime) return;  // the device's clock was set back

  if (gifts.isFirstTimeGetDailyReward) {
    gifts.isFirstTimeGetDailyReward = false;
    gifts.startDayDailyReward = GetStartDay();
    gifts.loginTime = reading;
    gifts.OpenDailyReward(1, false);
  } else {
    if (countDown && clock.CycleRemaining() <= 0 && loop) {
      ResetDailyReward();
      gifts.SuffleDailyReward();
      // The reset has raised the first-time flag, so this second pass takes the branch above and
      // cannot recurse again.
      return CheckDailyReward();
    }
    if (reading != gifts.loginTime) {
      // The index counts from zero: at 2, days 1 and 2 are passed as missed and day 3 as today's.
      // Days opened earlier are passed again, so OpenDailyReward has to cope with repeats.
      const int today = clock.DayIndex(reading);
      for (int day = 1; day <= today; ++day) gifts.OpenDailyReward(day, true);
      gifts.OpenDailyReward(today + 1, false);
      gifts.loginTime = reading;
    }
  }
  RefreshLobbyBadges();
}

// The flag makes the next check begin a cycle at day 1. The last reading is kept, so that check
// still refuses a clock set back.
void DailyRewardController::ResetDailyReward() {
  UserDailyReward& gifts = Gifts();
  gifts.isFirstTimeGetDailyReward = true;
  gifts.dailyRewards.clear();
}

// Runs when the day's countdown ends. With cycle time left it only lets the check open the next
// day; otherwise the reset must come first, as the check starts a new cycle from its flag.
void DailyRewardController::LoopReward() {
  if (clock.CycleRemaining() <= 0 && loop) {
    ResetDailyReward();
    Gifts().SuffleDailyReward();
    Gifts().cycle += 1;
  }
  CheckDailyReward();
  UpdateUI();
}

void DailyRewardController::UpdateUI() {
  if (uICountdown) {
    uICountdown->GetObject().SetActive(true);
    uICountdown->SetUpAndRun(clock.UntilNextDay(), false);
  }
  const UserDailyReward& gifts = Gifts();
  for (std::size_t i = 0; i < dailyButtonRewards.size(); ++i) {
    UIRewardButton& button = *dailyButtonRewards[i];
    const int day = static_cast<int>(i) + 1;
    for (const auto& cell : button.rewards) {
      if (const auto dayCell = cell->GetObject().Get<UIDayReward>()) dayCell->SetDay(day);
    }
    button.UpdateUI(RewardsOfDay(day), {this, [this, day] { WaitToClaimDailyReward(day); }});

    bool isOpen = false;
    bool isMissed = false;
    const bool isClaimed = gifts.GetDailyRewardStatus(day, isOpen, isMissed);
    // With disableMissedGift on, a missed day is neither claimable nor offered for a video. With
    // it off, the day is claimable, and watchAdsGetMissedGift decides whether it is shown as
    // costing a video.
    const bool isClaimable = isOpen && (!isMissed || !disableMissedGift);
    const bool isForAd = isMissed && watchAdsGetMissedGift && !disableMissedGift;
    button.ToggleUI(isClaimable, isClaimed, isForAd);
    // A missed day still waits for a tap, even where it is claimable. The test for a claimed day
    // keeps later redraws from claiming it again.
    if (autoClaim && isOpen && !isMissed && !isClaimed) button.OnClaimBtnHandle();
  }
}

void DailyRewardController::WaitToClaimDailyReward(int day) { dayRewardWaitToClaim = day; }

void DailyRewardController::ClaimDailyReward() {
  // Relies on WaitToClaimDailyReward having run first: until then the day is 0. The buttons are
  // not redrawn here and show the claim at the next UpdateUI.
  Gifts().ClaimDailyReward(dayRewardWaitToClaim);
  RefreshLobbyBadges();
  Database::Tracking(AnalyticsEventDefine::dailyrw_claim,
                     {AnalyticsValues::Player(), dayRewardWaitToClaim, Gifts().cycle});
}

void DailyRewardController::TrackingRewardAdsShow() const {
  // Runs after the check in OnEnable, so days missed since the last visit count too. However many
  // there are, one showing logs one prompt.
  const bool hasMissed = ListExt::HaveAny(Gifts().dailyRewards, [](const UserDailyReward::DailyReward& each) {
    return each.isOpen && !each.isClaimed && each.isMissed;
  });
  if (!hasMissed) return;
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
  Database::Tracking(AnalyticsEventDefine::rw_daily_reclaim, AnalyticsValues::Player());
}

void DailyRewardController::TrackingRewardAdsClick() const {
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  Database::Tracking(AnalyticsEventDefine::rw_daily_reclaim_click, AnalyticsValues::Player());
}

void DailyRewardController::RefreshLobbyBadges() {
  if (const Ref<LobbyView> lobby = *LobbyView::Instance) lobby->UpdateNotify();
}

}  // namespace game
