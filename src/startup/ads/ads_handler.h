#pragma once

#include "data/config/ad_define.h"
#include "foundation/prelude.h"
#include "foundation/singleton_mono.h"

namespace platform {
struct AdInfo;
}

namespace game {

/// Decides, from the ad rules and the player's saved counters, whether an ad may be shown, and records that it was.
/// Screens ask this, never a network. It also turns paid impressions into analytics. Kept for the run.
class AdsHandler : public SingletonMono<AdsHandler> {
 public:
  enum class RewardAdsReason { None, Rebirth };

  /// Once per launch: the comeback grace, the daily counters and the revenue reports.
  void Active();

  /// Shows an interstitial when the rules allow. `onCloseAds` runs exactly once: now, or after the ad.
  /// `giveUpStatus` skips the comeback grace.
  void ShowInters(bool giveUpStatus, bool isCompleteLevel, const Callback<>& onCloseAds);

  /// Ask AdsManager::RewardVideoReady first, and call ShowWatchAdFailed instead when it says no: without a video,
  /// neither callback runs. `onFailed` is for a video that was closed early or could not be shown.
  void ShowRewardAds(Callback<> onRewarded, Callback<> onFailed = {}, RewardAdsReason reason = RewardAdsReason::None);
  /// The toast that says that no ad is available.
  void ShowWatchAdFailed();

  /// Both raise GameEvent::OnBannerAds; showing does not while banners are switched off altogether.
  void ShowBanner(AdBannerScreenDefine screenDefine, AdNetwork adNetwork);
  void HideBanner(AdNetwork adNetwork);

 private:
  void InterRevenue(const platform::AdInfo& info);
  void RewardRevenue(const platform::AdInfo& info);
  void RewardBannerRevenue(const platform::AdInfo& info);

  // These leave the network's callback, and go on at the end of the frame.
  static Routine WaitInters(Callback<> onCloseAds);
  static Routine WaitRewardAds(Callback<> onRewarded);
  static Routine WaitAdFailed(Callback<> onFailed);
  static Routine WaitRevenue(const char* formatTag, platform::AdInfo info, bool reportsWhenUnconfigured);
};

}  // namespace game
