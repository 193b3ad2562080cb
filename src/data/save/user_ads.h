#pragma once

#include <cstdint>
#include <vector>

#include "population/boosters/booster_define.h"

namespace game {

/// What the ad rules and offers remember between runs; a part of the UserSaveData. Times are seconds since the epoch.
struct UserAds {
  struct BoosterStatus {
    BoosterDefine define{};
    int claimed = 0;  // taken for ads today

    void Fields(auto& field) {
      field("define", define);
      field("claimed", claimed);
    }
  };

  int adQuantity = 0;  // ads watched on the treasure track
  std::int64_t timeAdQuantity = 0;
  std::int64_t loginTime = 0;
  std::int64_t quitLocalTime = 0;  // the last focus loss
  std::int64_t lastTimeIntersShow = 0;
  std::int64_t lastTimeRewardShow = 0;
  int comebackPlayTimes = 0;  // interstitials that a returning player is still spared
  int levelCount = 0;         // levels towards the next interstitial
  bool isDoneHardLevel = false;
  bool isCheckHardLevel = false;
  bool isOpenBoosterBonus = false;  // the last equip slot is open
  std::int64_t lastTimeAdGoldShow = 0;
  int loseStreak = 0;
  int loseStreakAdsCount = 0;
  int loseStreakBestLv = 0;
  float loseStreakBestExp = 0;
  std::vector<BoosterStatus> adBoosterStatus;

  int TotalAdBoosterClaimed() const;
  bool CanClaimAdsBooster(BoosterDefine define) const;
  void UpdateBoosterStatus(BoosterDefine define, int amount);
  void ResetAllBoosterStatus();
  void ResetLoseStreak();

  void Fields(auto& field) {
    field("adQuantity", adQuantity);
    field("timeAdQuantity", timeAdQuantity);
    field("loginTime", loginTime);
    field("quitLocalTime", quitLocalTime);
    field("lastTimeIntersShow", lastTimeIntersShow);
    field("lastTimeRewardShow", lastTimeRewardShow);
    field("comebackPlayTimes", comebackPlayTimes);
    field("levelCount", levelCount);
    field("isDoneHardLevel", isDoneHardLevel);
    field("isCheckHardLevel", isCheckHardLevel);
    field("isOpenBoosterBonus", isOpenBoosterBonus);
    field("lastTimeAdGoldShow", lastTimeAdGoldShow);
    field("loseStreak", loseStreak);
    field("loseStreakAdsCount", loseStreakAdsCount);
    field("loseStreakBestLv", loseStreakBestLv);
    field("loseStreakBestExp", loseStreakBestExp);
    field("adBoosterStatus", adBoosterStatus);
  }
};

}  // namespace game
