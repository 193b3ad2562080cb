#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "startup/ads/ad_profile.h"

namespace game {

/// The facade over the ad networks: it starts them, runs the consent flow and routes each request to the network that
/// serves its format. When an ad may be shown is AdsHandler's business. In the test profile an overlay stands in for
/// interstitials and rewarded videos. Made by the first scene and kept for the run.
class AdsManager : public Component {
 public:
  /// Empty when the first scene has not made one.
  static Ref<AdsManager> Instance();
  /// From the request for a full-screen ad until the return from it, which must not count as opening the game.
  static inline Static<bool> OtherAdsActive;

  std::vector<AdProfile> adProfile;
  Ref<Object> goUITestAds;
  Event<> onConsenDone;
  Event<> onConsenFailed;

  /// Once per launch. Ends in one of the two consent events.
  void Active();
  void ShowPrivacyOptionsForm();

  void ShowBanner(AdNetwork network);
  void HideBanner(AdNetwork network);

  bool InterstitialReady() const;
  void LoadInterstitial();
  void ShowInterstitial(Callback<> finished, Callback<> displayFailed = {});

  /// Starts a load when no video is ready.
  bool RewardVideoReady();
  void ShowRewardedVideo(Callback<> finished, Callback<> watchFailed);

  bool AppOpenReady() const;
  void RegisAppOpen();

  /// The test overlay and its controls.
  void UiTestEnable(bool show);
  void OnCloseClicked();
  void TestAds();
  void TestInterAds();
  void ShowMediationDebugger();

  /// The hooks of the mediation wrapper. A phone comes back from the background when a full-screen ad closes; a
  /// desktop never left, so AdClosed ends OtherAdsActive.
  void AdOpened() {}
  void AdClosed() { OtherAdsActive = false; }
  void RewardedVideoAdRewarded(const std::string& /*type*/, double /*amount*/) {}

 private:
  void OnCreate() override;
  void OnPause(bool isPaused) override;

  Routine ShowConsent();
  Routine RunPrivacyOptionsForm();
  void ShowTestAd(Callback<> finished);
  /// Of the first profile of that network. Until ads are activated, one that serves no format.
  IGameAds& WrapperOf(AdNetwork network) const;

  static inline Static<Ref<AdsManager>> instance;
  mutable IGameAds noNetwork;
  bool isTestAds = false;
  Callback<> testAdsCallback;
};

}  // namespace game
