#pragma once

#include <vector>

#include "data/config/meta/reward_data.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

struct DayRewardConfig {
  int day = 0;  // from 1
  std::vector<RewardData> reward;

  void Fields(auto& field) {
    field("day", day);
    field("reward", reward);
  }
};

/// The sets of rewards from which a day draws in the cycles after the first.
struct LoopDayRewardConfig {
  int day = 0;
  std::vector<DayRewardConfig> data;

  /// Editing: gives every set this entry's day.
  void OnDataChanged();

  void Fields(auto& field) {
    field("day", day);
    field("data", data);
  }
};

/// The cycle of daily gifts.
struct DailyRewardConfig : SingletonScriptableObject<DailyRewardConfig> {
  int levelUnlock = 0;  // the feature opens above this level
  int totalDay = 0;
  int countdownDay = 0;  // days until the cycle starts again
  std::vector<DayRewardConfig> data;
  std::vector<LoopDayRewardConfig> loopData;

  /// Null for a day without an entry.
  const DayRewardConfig* GetDayRewardConfig(int day) const;
  const LoopDayRewardConfig* GetLoopDayRewardConfig(int day) const;

  /// Editing: numbers the days by position; fits `data` to `totalDay`; fits `loopData` to `data`.
  void OnDailyRewardChanged();
  void CreateDailyReward();
  void CreateLoopDailyReward();

  void Fields(auto& field) {
    field("levelUnlock", levelUnlock);
    field("totalDay", totalDay);
    field("countdownDay", countdownDay);
    field("data", data);
    field("loopData", loopData);
  }
};

}  // namespace game
