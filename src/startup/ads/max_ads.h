#pragma once

#include "startup/ads/game_ads.h"

namespace platform {
class FullScreenAds;
}

namespace game {

/// The wrapper of the mediation network. It creates the banner and keeps one interstitial and one rewarded video
/// loaded, loading again after each showing and, with a growing delay, after a failure.
class MAXAds : public IGameAds {
 public:
  /// As the network reports it for the screen's width; 0 until the banner is created.
  static inline Static<float> heightBanner;

  void Init() override;
  void ShowMediationDebugger() override;

  void ShowBanner() override;
  void HideBanner() override;

  bool IsRewardedReady() const override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(Callback<> finished, Callback<> watchFailed) override;
  void ShowRewardedVideo(const std::string& type, double amount) override;

  bool IsInterstitialReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial(Callback<> finished, Callback<> displayFailed) override;

 private:
  void InitBanner();
  void InitInterstitial();
  Routine InitRewardedVideo();
  /// Reports the loads of one format, and retries the failed ones through `load`.
  void WatchLoads(platform::FullScreenAds& ads, const char* formatTag, int& retryAttempt, const Callback<>& load);
  /// Without a reward, be it because the video was closed early or never appeared, the caller hears of a failure.
  void EndRewardedVideo();
  /// Runs the caller's completion for the way in which the ad ended, and forgets both.
  void Finish(bool isComplete);
  /// Shows a ready ad of that format. While another is on screen it does not take that one's completions, which share
  /// one slot: the caller hears at once that nothing could be shown.
  void Show(platform::FullScreenAds& ads, const std::string& unit, Callback<> finished, Callback<> notShown);

  bool _hasRewarded = false;
  Callback<> _customRewardedCallback;  // of the ad on screen, of either format
  Callback<> _watchFailed;
  bool isOnScreen = false;  // from a show until it is hidden or fails to display
  std::string _rewardedType;
  double _rewardedAmount = 0;
  int _interstitialRetryAttempt = 0;
  int _rewardedRetryAttempt = 0;
};

}  // namespace game
