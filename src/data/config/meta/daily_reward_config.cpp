/*
 * Finds the rewards of a day by its number, and keeps numbers and list sizes in step while
 * editing. CreateLoopDailyReward takes its size from `data`, so after a change of totalDay
 * CreateDailyReward has to run first.
 */
#include "data/config/meta/daily_reward_config.h"

#include "data/config/record_fields.h"

namespace game {
namespace {

/// Cuts the list to `count` days, or adds empty ones.
void FitDays(auto& days, std::size_t count) {
  const std::size_t kept = days.size();
  days.resize(count);
  // Only added entries are numbered: growing from 5 to 7 gives days 6 and 7.
  for (std::size_t i = kept; i < count; ++i) days[i].day = static_cast<int>(i) + 1;
}

}  // namespace

void LoopDayRewardConfig::OnDataChanged() {
  for (DayRewardConfig& set : data) set.day = day;
}

const DayRewardConfig* DailyRewardConfig::GetDayRewardConfig(int day) const {
  return FindRecord(data, &DayRewardConfig::day, day);
}

const LoopDayRewardConfig* DailyRewardConfig::GetLoopDayRewardConfig(int day) const {
  return FindRecord(loopData, &LoopDayRewardConfig::day, day);
}

void DailyRewardConfig::OnDailyRewardChanged() {
  for (int day = 0; DayRewardConfig & entry : data) entry.day = ++day;
}

// A negative totalDay counts as 0, because the unsigned cast would make it huge.
void DailyRewardConfig::CreateDailyReward() { FitDays(data, static_cast<std::size_t>(std::max(totalDay, 0))); }
void DailyRewardConfig::CreateLoopDailyReward() { FitDays(loopData, data.size()); }

}  // namespace game
