#pragma once

#include "foundation/localize_object.h"
#include "foundation/widgets/ui_countdown.h"
#include "meta/rewards/ui_reward.h"

namespace game {

/// A reward cell of a day's button in the daily reward dialog.
class UIDayReward : public UIReward {
 public:
  bool mapSprite = true;  // takes its picture and amount from the reward; else it keeps what its template drew
  std::string goldDefaultSprite;

  int Day() const { return day; }
  void SetDay(int value) { day = value; }

  void UpdateUI(const RewardData& reward) override;

 private:
  int day = 0;
};

/// The countdown to the next daily gift, after a caption.
class UIDailyCountDown : public UIDigitalCountdown {
 public:
  LocalizeObject infoDescription;

 protected:
  void UpdateValueTxt(std::int64_t seconds) override;
};

}  // namespace game
