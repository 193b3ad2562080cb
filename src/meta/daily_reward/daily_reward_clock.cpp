#include "meta/daily_reward/daily_reward_clock.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/date_time_ext.h"

namespace game {
namespace {

using DateTimeExt::kSecondsPerDay;
using engine::Calendar;

std::int64_t CycleStart() { return UserSaveData::Ins()->userDailyReward.startDayDailyReward; }

std::int64_t CycleRemainingAt(std::int64_t moment) {
  return std::max<std::int64_t>(CycleStart() + Database::dailyRewardConfig()->countdownDay * kSecondsPerDay - moment,
                                0);
}

}  // namespace

std::int64_t DailyRewardClock::Reading() const {
  const std::int64_t now = Calendar::Now();
  if (newDayType == NewDayType::FromFirstTimeOpen) return now;
  const auto today = dayCalculationType == DayCalculationType::UTC ? Calendar::ToUtc(now) : Calendar::ToLocal(now);
  return Calendar::FromLocal(today.Date());
}

int DailyRewardClock::DayIndex(std::int64_t reading) const {
  const std::int64_t elapsed = reading - CycleStart();
  if (newDayType == NewDayType::FromFirstTimeOpen) return static_cast<int>(elapsed / kSecondsPerDay);
  // Two local midnights lie a whole number of days apart, give or take the hour of a clock change.
  const std::int64_t half = elapsed < 0 ? -kSecondsPerDay / 2 : kSecondsPerDay / 2;
  return static_cast<int>((elapsed + half) / kSecondsPerDay);
}

std::int64_t DailyRewardClock::CycleRemaining() { return CycleRemainingAt(Calendar::Now()); }

std::int64_t DailyRewardClock::UntilNextDay() const {
  // A clock set back opens no day until it has passed the last day seen again: count from there.
  const std::int64_t behind = std::max<std::int64_t>(UserSaveData::Ins()->userDailyReward.loginTime - Reading(), 0);
  const std::int64_t rest = CycleRemainingAt(Calendar::Now() + behind) % kSecondsPerDay;
  return behind + (rest == 0 ? kSecondsPerDay : rest);
}

}  // namespace game
