#include "meta/daily_reward/daily_reward_trigger.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/widgets/ui_countdown.h"
#include "lobby/screen/lobby_view.h"

namespace game {

bool DailyRewardTrigger::CheckNewDay() const {
  const UserDailyReward& gifts = UserSaveData::Ins()->userDailyReward;
  if (gifts.isFirstTimeGetDailyReward) return false;
  // A clock set back behind the last day seen opens nothing, as the grid's check leaves the days as they are.
  const std::int64_t reading = clock.Reading();
  if (reading < gifts.loginTime) return false;
  const int day = clock.DayIndex(reading) + 1;
  if (day > Database::dailyRewardConfig()->totalDay) return loop;
  const UserDailyReward::DailyReward* gift = gifts.GetDailyReward(day);
  return !gift || !gift->isOpen;
}

void DailyRewardTrigger::SetUpAndRunCountdown() const {
  if (uICountdown) uICountdown->SetUpAndRun(clock.UntilNextDay(), false);
}

void DailyRewardTrigger::ShowDailyGiftDialog() const {
  if (CheckNewDay() && *LobbyView::Instance) LobbyView::Instance->ShowDailyGiftBtnHandle();
}

void DailyRewardTrigger::OnFocus(bool /*hasFocus*/) {
  if (UserSaveData::Ins()->userDailyReward.isFirstTimeGetDailyReward) return;
  if (CheckNewDay()) {
    ShowDailyGiftDialog();
  } else {
    SetUpAndRunCountdown();
  }
}

}  // namespace game
