/*
 * Keeps one record per day of the gift cycle and the reward set drawn for each day.
 * OpenDailyReward creates or resets a day's record, ClaimDailyReward marks it claimed, and the
 * queries filter on the three flags. The constructor sizes the set list from the reward config, so
 * that config must be available first.
 */
#include "data/save/user_daily_reward.h"

#include "data/database.h"
#include "foundation/ext/list_ext.h"

namespace game {

UserDailyReward::UserDailyReward() : dayRewardIdx(Database::dailyRewardConfig()->data.size(), -1) {}

bool UserDailyReward::DailyRewardIsDirty() const {
  return ListExt::HaveAny(dailyRewards,
                          [](const DailyReward& each) { return each.isOpen && !each.isClaimed && !each.isMissed; });
}

const UserDailyReward::DailyReward* UserDailyReward::GetDailyReward(int day) const {
  return FindRecord(dailyRewards, &DailyReward::day, day);
}

bool UserDailyReward::GetDailyRewardStatus(int day, bool& isOpen, bool& isMissed) const {
  const DailyReward entry = RecordOrDefault(dailyRewards, &DailyReward::day, day);
  isOpen = entry.isOpen;
  isMissed = entry.isMissed;
  return entry.isClaimed;
}

void UserDailyReward::ClaimDailyReward(int day) {
  // A day without a record is ignored; otherwise the whole record is replaced, which also clears
  // isMissed.
  if (DailyReward* entry = FindRecord(dailyRewards, &DailyReward::day, day)) {
    *entry = {.day = day, .isOpen = true, .isClaimed = true};
  }
}

bool UserDailyReward::OpenDailyReward(int day, bool isMissed) {
  DailyReward& entry = FindOrAddRecord(dailyRewards, &DailyReward::day, day);
  if (entry.isOpen && entry.isClaimed) return false;
  // An open but unclaimed day is overwritten too, so a waiting gift can turn into a missed one.
  entry = {.day = day, .isOpen = true, .isMissed = isMissed};
  return true;
}

std::vector<UserDailyReward::DailyReward> UserDailyReward::GetDailyRewardNotClaim(bool includeMissed) const {
  return ListExt::FindAll(dailyRewards, [includeMissed](const DailyReward& each) {
    return each.isOpen && !each.isClaimed && (includeMissed || !each.isMissed);
  });
}

void UserDailyReward::SuffleDailyReward() {
  const DailyRewardConfig& config = *Database::dailyRewardConfig();
  // The shorter length bounds the loop, since the saved list and the config may differ in size.
  for (std::size_t i = 0; i < std::min(dayRewardIdx.size(), config.data.size()); ++i) {
    const LoopDayRewardConfig* sets = config.GetLoopDayRewardConfig(config.data[i].day);
    // A day without alternative sets keeps its earlier index.
    if (sets && !sets->data.empty()) dayRewardIdx[i] = Random::Range(0, static_cast<int>(sets->data.size()));
  }
}

}  // namespace game
