/*
 * Serves banners, interstitials and rewarded videos through the mediation service. Once the
 * network reports that it is initialized, each format is set up, and the full-screen ones get
 * their listeners and a first load. Both full-screen formats go through Show and Finish, which
 * share one pair of callbacks and the isOnScreen flag, so only one such ad runs at a time. Every
 * ending requests the next ad, and failed loads are retried with growing delays.
 */
#include "startup/ads/max_ads.h"

#include "engine/core/screen.h"
#include "platform/ads/ad_mediation.h"
#include "platform/services.h"
#include "startup/ads/ad_format_tag.h"
#include "startup/ads/ad_rules.h"
#include "startup/ads/ads_manager.h"

namespace game {
namespace {

constexpr int kMostRetries = 6;
constexpr float kRewardedSetUpDelay = 0.5f;  // seconds of real time

platform::AdMediation& Network() { return platform::Services::Get().mediation; }

void Load(platform::FullScreenAds& ads, const std::string& unit, const char* formatTag) {
  // With no unit for the format, neither a load nor an ad_request event goes out.
  if (unit.empty()) return;
  Database::Tracking(AnalyticsEventDefine::ad_request, {formatTag, kMediationTag});
  ads.Load(unit);
}

Routine LoadAfter(int seconds, Callback<> load) {
  co_await Seconds(seconds);
  load();
}

}  // namespace

void MAXAds::Init() {
  // Added before Initialize is called, so that even an immediate answer finds its listener.
  Network().onInitialized.Add(this, [this] {
    InitBanner();
    InitInterstitial();
    engine::Routines::Start(this, InitRewardedVideo());
    Log::Error("Max Ads done");
  });
  Network().Initialize();
}

void MAXAds::ShowMediationDebugger() { Network().ShowMediationDebugger(); }

void MAXAds::InitBanner() {
  const std::string& unit = CurrentUnitID().banner;
  // With banners off in the rules at this point, none is created.
  if (!AdRules().adBanner.status || unit.empty()) return;
  Network().SetExtraParameter("pisw", "true");
  Network().CreateBanner(unit);
  Network().SetBannerExtraParameter(unit, "adaptive_banner", "false");
  heightBanner = Network().AdaptiveBannerHeight(engine::Screen::Width());
}

void MAXAds::ShowBanner() {
  if (!CurrentUnitID().banner.empty()) Network().ShowBanner(CurrentUnitID().banner);
}

void MAXAds::HideBanner() {
  if (!CurrentUnitID().banner.empty()) Network().HideBanner(CurrentUnitID().banner);
}

void MAXAds::InitInterstitial() {
  const Ref<AdsManager> facade = CurrentUnitID().target;
  // Shared by both endings: the flag only chooses which of the caller's callbacks Finish runs. A
  // failed display also requests a new ad.
  const auto end = [this, facade](bool wasDisplayed) {
    LoadInterstitial();
    facade->AdClosed();
    Finish(wasDisplayed);
  };
  platform::FullScreenAds& ads = Network().interstitial;
  WatchLoads(ads, kInterstitialTag, _interstitialRetryAttempt, {facade, &AdsManager::LoadInterstitial});
  ads.onDisplayed.Add(facade, &AdsManager::AdOpened);
  ads.onHidden.Add(this, [end] { end(true); });
  ads.onDisplayFailed.Add(this, [end] { end(false); });
  LoadInterstitial();
}

bool MAXAds::IsInterstitialReady() const { return Network().interstitial.IsReady(CurrentUnitID().interstitial); }
void MAXAds::LoadInterstitial() { Load(Network().interstitial, CurrentUnitID().interstitial, kInterstitialTag); }

void MAXAds::ShowInterstitial(Callback<> finished, Callback<> displayFailed) {
  Show(Network().interstitial, CurrentUnitID().interstitial, std::move(finished), std::move(displayFailed));
}

Routine MAXAds::InitRewardedVideo() {
  // Real time, so a time scale of 0 does not hold up the setup.
  co_await RealSeconds(kRewardedSetUpDelay);
  platform::FullScreenAds& ads = Network().rewarded;
  WatchLoads(ads, kRewardedTag, _rewardedRetryAttempt, {this, &MAXAds::LoadRewardedVideo});
  ads.onDisplayed.Add(CurrentUnitID().target, &AdsManager::AdOpened);
  // Only noted here; the caller hears of it when the video is hidden. A video closed early never
  // sets the flag and so ends in watchFailed.
  ads.onReceivedReward.Add(this, [this] { _hasRewarded = true; });
  ads.onHidden.Add(this, &MAXAds::EndRewardedVideo);
  ads.onDisplayFailed.Add(this, &MAXAds::EndRewardedVideo);
  LoadRewardedVideo();
}

bool MAXAds::IsRewardedReady() const { return Network().rewarded.IsReady(CurrentUnitID().reward); }
void MAXAds::LoadRewardedVideo() { Load(Network().rewarded, CurrentUnitID().reward, kRewardedTag); }

void MAXAds::ShowRewardedVideo(Callback<> finished, Callback<> watchFailed) {
  Show(Network().rewarded, CurrentUnitID().reward, std::move(finished), std::move(watchFailed));
}

void MAXAds::ShowRewardedVideo(const std::string& type, double amount) {
  _hasRewarded = false;
  _rewardedType = type;
  _rewardedAmount = amount;
  // With both callbacks empty, EndRewardedVideo sends the stored type and amount to the facade
  // instead.
  ShowRewardedVideo(Callback<>(), Callback<>());
}

void MAXAds::EndRewardedVideo() {
  AdsManager& facade = *CurrentUnitID().target;
  // Reading the flag also resets it, so one reward cannot count for the next video.
  const bool isEarned = std::exchange(_hasRewarded, false);
  // This check must come before Finish, which clears _customRewardedCallback.
  if (isEarned && !_customRewardedCallback) facade.RewardedVideoAdRewarded(_rewardedType, _rewardedAmount);
  Finish(isEarned);
  facade.AdClosed();
  LoadRewardedVideo();
}

void MAXAds::Show(platform::FullScreenAds& ads, const std::string& unit, Callback<> finished, Callback<> notShown) {
  // While either format is up, a new request fails at once, and the callbacks of the running ad
  // stay untouched.
  if (isOnScreen) return notShown();
  _customRewardedCallback = std::move(finished);
  _watchFailed = std::move(notShown);
  // isOnScreen is still false here, so a later request is accepted and replaces these two
  // callbacks.
  if (unit.empty() || !ads.IsReady(unit)) return;
  isOnScreen = true;
  ads.Show(unit);
}

void MAXAds::Finish(bool isComplete) {
  isOnScreen = false;
  // The chosen callback is copied and the members are cleared before it runs, so it can request
  // another ad without its new callbacks being wiped.
  const Callback<> completion = isComplete ? _customRewardedCallback : _watchFailed;
  _customRewardedCallback = _watchFailed = nullptr;
  completion();
}

void MAXAds::WatchLoads(platform::FullScreenAds& ads, const char* formatTag, int& retryAttempt,
                        const Callback<>& load) {
  // The counter is captured by reference and has to outlive the listeners, which is why the
  // callers pass members of the wrapper.
  ads.onLoaded.Add(this, [formatTag, &retryAttempt](const platform::AdInfo& info) {
    Database::Tracking(AnalyticsEventDefine::ad_cached,
                       {formatTag, kMediationTag, info.networkName, info.revenue, LatencySeconds(info)});
    // Any successful load brings the delays back to their start.
    retryAttempt = 0;
  });
  ads.onLoadFailed.Add(this, [this, &retryAttempt, load] {
    // The counter rises before it is used: failures in a row wait 2, 4, 8, 16, 32 and 64 seconds,
    // and the seventh schedules nothing. The target is checked because the delay runs on it.
    if (++retryAttempt > kMostRetries || !CurrentUnitID().target) return;
    CurrentUnitID().target->StartRoutine(LoadAfter(1 << retryAttempt, load));
  });
}

}  // namespace game
