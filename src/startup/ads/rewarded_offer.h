#pragma once

#include "startup/ads/ads_handler.h"
#include "startup/ads/ads_manager.h"

namespace game {

/// What every offer does when it is accepted: plays a rewarded video, or tells the player that there is none and
/// answers false. Neither callback runs then.
inline bool RequestRewardedVideo(Callback<> onRewarded, Callback<> onFailed = {},
                                 AdsHandler::RewardAdsReason reason = AdsHandler::RewardAdsReason::None) {
  const auto ads = AdsManager::Instance();
  if (!ads || !ads->RewardVideoReady()) {
    AdsHandler::Ins()->ShowWatchAdFailed();
    return false;
  }
  AdsHandler::Ins()->ShowRewardAds(std::move(onRewarded), std::move(onFailed), reason);
  return true;
}

}  // namespace game
