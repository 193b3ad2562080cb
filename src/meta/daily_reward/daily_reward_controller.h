#pragma once

#include <cstdint>
#include <vector>

#include "data/config/meta/reward_data.h"
#include "foundation/prelude.h"
#include "meta/daily_reward/daily_reward_clock.h"

namespace game {

class UICountdownExt;
class UIRewardButton;

/// The day grid of the daily reward dialog. Whenever it shows, and whenever the game comes and goes, it brings the
/// saved days up to date with the calendar, draws one button a day, counts down to the next day and starts the cycle
/// again once it has run out. It is the only writer of the cycle's saved state.
class DailyRewardController : public Component {
 public:
  DailyRewardClock clock;
  bool autoClaim = false;  // a waiting day is claimed as soon as it is drawn
  bool countDown = false;  // a check starts the cycle again once its time is up
  bool loop = true;        // a finished cycle starts again
  bool disableMissedGift = true;
  bool watchAdsGetMissedGift = false;                   // a missed day costs a rewarded video
  Ref<UICountdownExt> uICountdown;                      // optional
  std::vector<Ref<UIRewardButton>> dailyButtonRewards;  // button i is day i + 1

  virtual void UpdateUI();
  virtual void WaitToClaimDailyReward(int day);
  virtual void ClaimDailyReward();
  virtual void CheckDailyReward();
  virtual void ResetDailyReward();
  virtual std::int64_t GetStartDay() const { return clock.Reading(); }

  /// The claim panel has granted the day's rewards.
  void ClaimRewardSuccessfull() { ClaimDailyReward(); }
  /// A missed day's rewarded video was asked for.
  void TrackingRewardAdsClick() const;

  /// The rewards of a day in the current cycle: its own, or the alternative that the save names. Empty without any.
  static const std::vector<RewardData>& RewardsOfDay(int day);
  int DayRewardWaitToClaim() const { return dayRewardWaitToClaim; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFocus(bool hasFocus) override;

  void LoopReward();
  void TrackingRewardAdsShow() const;
  static void RefreshLobbyBadges();

  Callback<> onCountDownDone;
  int dayRewardWaitToClaim = 0;
};

}  // namespace game
