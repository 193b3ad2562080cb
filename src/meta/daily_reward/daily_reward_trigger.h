#pragma once

#include "foundation/prelude.h"
#include "meta/daily_reward/daily_reward_clock.h"

namespace game {

class UICountdownExt;

/// The lobby screen's watch for the next daily gift, with the countdown under its gift button.
class DailyRewardTrigger : public Component {
 public:
  DailyRewardClock clock;
  bool loop = true;                 // whether a gift waits once the cycle has run out
  Ref<UICountdownExt> uICountdown;  // optional

  /// Whether today's gift has not been opened yet. Never before the first cycle.
  bool CheckNewDay() const;
  void SetUpAndRunCountdown() const;
  /// Only when a gift waits.
  void ShowDailyGiftDialog() const;

 private:
  void OnFocus(bool hasFocus) override;
};

}  // namespace game
