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

/// The calendar date that a reading at midnight stands for.
engine::DateTime DateOf(std::int64_t reading) { return Calendar::ToLocal(reading).Date(); }

engine::DateTime DaysAfter(const engine::DateTime& date, int days) { return {date.year, date.month, date.day + days}; }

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

std::int64_t DailyRewardClock::Midnight(const engine::DateTime& date) const {
  return dayCalculationType == DayCalculationType::UTC ? Calendar::FromUtc(date) : Calendar::FromLocal(date);
}

std::int64_t DailyRewardClock::CycleEnd() const {
  const int days = Database::dailyRewardConfig()->countdownDay;
  if (newDayType == NewDayType::FromFirstTimeOpen) return CycleStart() + days * kSecondsPerDay;
  // The midnight that ends the cycle's last day, as the days themselves are counted: a change to or from summer time
  // makes one of them 23 or 25 hours long.
  return Midnight(DaysAfter(DateOf(CycleStart()), days));
}

std::int64_t DailyRewardClock::CycleRemaining() const {
  return std::max<std::int64_t>(CycleEnd() - Calendar::Now(), 0);
}

std::int64_t DailyRewardClock::UntilNextDay() const {
  const std::int64_t now = Calendar::Now();
  // A clock set back opens no day until it has passed the last day seen again: count from there.
  const std::int64_t lastSeen = UserSaveData::Ins()->userDailyReward.loginTime;
  if (newDayType == NewDayType::Midnight) return Midnight(DaysAfter(DateOf(std::max(Reading(), lastSeen)), 1)) - now;
  const std::int64_t from = std::max(now, lastSeen);
  const std::int64_t rest = std::max<std::int64_t>(CycleEnd() - from, 0) % kSecondsPerDay;
  return from - now + (rest == 0 ? kSecondsPerDay : rest);
}

}  // namespace game
