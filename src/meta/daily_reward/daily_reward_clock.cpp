#include "meta/daily_reward/daily_reward_clock.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/date_time_ext.h"

namespace game {
namespace {

using DateTimeExt::kSecondsPerDay;
using engine::Calendar;

std::int64_t CycleStart() { return UserSaveData::Ins()->userDailyReward.startDayDailyReward; }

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

std::int64_t DailyRewardClock::CycleRemaining() {
  return DateTimeExt::TimeRemainUtc(CycleStart(), Database::dailyRewardConfig()->countdownDay * kSecondsPerDay);
}

std::int64_t DailyRewardClock::UntilNextDay() {
  const std::int64_t rest = CycleRemaining() % kSecondsPerDay;
  return rest == 0 ? kSecondsPerDay : rest;
}

}  // namespace game
