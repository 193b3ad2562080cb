/*
 * Draws a day's reward cell, unless its template's look is to stay, and puts a caption before the
 * countdown's time.
 */
#include "meta/daily_reward/ui_day_reward.h"

namespace game {

void UIDayReward::UpdateUI(const RewardData& reward) {
  if (!mapSprite) return;
  data = reward;
  Show(IconOf(reward, goldDefaultSprite));
}

void UIDailyCountDown::UpdateValueTxt(std::int64_t seconds) {
  // The base writes the bare time first; adding the caption to older text would repeat it at each
  // update.
  UIDigitalCountdown::UpdateValueTxt(seconds);
  cdValueTxt->SetText(fmt::format("{} {}", infoDescription.Content(), cdValueTxt->GetText()));
}

}  // namespace game
