#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// Where the player stands in the cycle of daily gifts; a part of the UserSaveData. Times are seconds since the epoch.
struct UserDailyReward {
  struct DailyReward {
    int day = 0;  // from 1
    bool isOpen = false;
    bool isClaimed = false;
    bool isMissed = false;

    void Fields(auto& field) {
      field("day", day);
      field("isOpen", isOpen);
      field("isClaimed", isClaimed);
      field("isMissed", isMissed);
    }
  };

  UserDailyReward();

  int markCanShowTutDailyReward = 0;
  bool isFirstTimeGetDailyReward = true;  // no cycle is running
  std::int64_t startDayDailyReward = 0;
  std::int64_t loginTime = 0;  // when the days were last brought up to date
  int cycle = 1;
  std::vector<DailyReward> dailyRewards;
  /// For each day, the alternative set of rewards that it uses, or -1 for its own. An older save may have fewer
  /// entries than there are days, or name a set that is gone.
  std::vector<int> dayRewardIdx;

  /// Whether a day that was not missed waits to be claimed.
  bool DailyRewardIsDirty() const;
  const DailyReward* GetDailyReward(int day) const;
  /// Whether the day is claimed.
  bool GetDailyRewardStatus(int day, bool& isOpen, bool& isMissed) const;
  void ClaimDailyReward(int day);
  /// False, with nothing changed, for a day that is already claimed.
  bool OpenDailyReward(int day, bool isMissed);
  std::vector<DailyReward> GetDailyRewardNotClaim(bool includeMissed) const;
  /// Draws each day's set for the next cycle.
  void SuffleDailyReward();

  void Fields(auto& field) {
    field("markCanShowTutDailyReward", markCanShowTutDailyReward);
    field("isFirstTimeGetDailyReward", isFirstTimeGetDailyReward);
    field("startDayDailyReward", startDayDailyReward);
    field("loginTime", loginTime);
    field("cycle", cycle);
    field("dailyRewards", dailyRewards);
    field("dayRewardIdx", dayRewardIdx);
  }
};

}  // namespace game
