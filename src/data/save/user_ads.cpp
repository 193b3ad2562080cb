/*
 * Counts the boosters claimed through ads, one record per booster type, and checks each type
 * against the configured limit.
 */
#include "data/save/user_ads.h"

#include "data/database.h"

namespace game {

int UserAds::TotalAdBoosterClaimed() const { return SumOf(adBoosterStatus, &BoosterStatus::claimed); }

bool UserAds::CanClaimAdsBooster(BoosterDefine define) const {
  const BoosterStatus* status = FindRecord(adBoosterStatus, &BoosterStatus::define, define);
  // A type without a record has no claims yet and passes; with a limit of 3, counts 0 to 2 pass
  // and 3 is refused.
  return !status || status->claimed < Database::Ins()->remoteAdConfig.adBooster.maxTypeBoosterGain;
}

void UserAds::UpdateBoosterStatus(BoosterDefine define, int amount) {
  FindOrAddRecord(adBoosterStatus, &BoosterStatus::define, define).claimed += amount;
}

void UserAds::ResetAllBoosterStatus() {
  for (BoosterStatus& status : adBoosterStatus) status.claimed = 0;
}

void UserAds::ResetLoseStreak() {
  loseStreak = 0;
  loseStreakAdsCount = 0;
  loseStreakBestLv = 0;
  loseStreakBestExp = 0;
}

}  // namespace game
