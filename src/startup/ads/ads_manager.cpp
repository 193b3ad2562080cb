#include "startup/ads/ads_manager.h"

#include "platform/ads/consent.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "startup/ads/ad_rules.h"
#include "startup/profile/profile_controller.h"

namespace game {
namespace {

void LogTestAd() { Log::Info("ShowAds"); }

}  // namespace

Ref<AdsManager> AdsManager::Instance() {
  // The found object is cached; the scene is searched again only while the reference is empty.
  if (!*instance) instance = Scene::Find<AdsManager>();
  return *instance;
}

void AdsManager::OnCreate() { GetObject().KeepAcrossScenes(); }

void AdsManager::Active() {
  // Set before UiTestEnable and any ad request, as both depend on it.
  isTestAds = ProfileController::Ins()->IsTestEnviroment();
  if (!isTestAds) UiTestEnable(false);
  for (AdProfile& profile : adProfile) profile.Init();
  StartRoutine(ShowConsent());
}

Routine AdsManager::ShowConsent() {
  auto& services = platform::Services::Get();
  // Being offline ends the flow as done, with no form shown.
  if (!services.device.IsNetworkReachable()) co_return onConsenDone();

  platform::Operation<> update;
  // An exception while starting the update also ends as done, whereas an update that runs and
  // reports failure ends in onConsenFailed.
  try {
    update = services.consent.UpdateInformation({.underAgeOfConsent = false});
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    co_return onConsenDone();
  }
  co_await update;
  if (!update.Succeeded()) co_return onConsenFailed();

  const auto form = services.consent.LoadAndShowFormIfRequired();
  co_await form;
  // A form that went through is not enough: the consent service must also allow ad requests.
  if (form.Succeeded() && services.consent.CanRequestAds()) co_return onConsenDone();
  onConsenFailed();
}

void AdsManager::ShowPrivacyOptionsForm() { StartRoutine(RunPrivacyOptionsForm()); }

Routine AdsManager::RunPrivacyOptionsForm() {
  Log::Info("Showing privacy options form.");
  const auto form = platform::Services::Get().consent.ShowPrivacyOptionsForm();
  co_await form;
  if (!form.Succeeded()) Log::Error("Error showing privacy options form with error: {}", form.Error());
}

void AdsManager::ShowBanner(AdNetwork network) { WrapperOf(network).ShowBanner(); }
void AdsManager::HideBanner(AdNetwork network) { WrapperOf(network).HideBanner(); }

bool AdsManager::InterstitialReady() const { return WrapperOf(AdNetwork::Max).IsInterstitialReady(); }
void AdsManager::LoadInterstitial() { WrapperOf(AdNetwork::Max).LoadInterstitial(); }

void AdsManager::ShowInterstitial(Callback<> finished, Callback<> displayFailed) {
  // Set before the branch, so the overlay counts as a full-screen ad too.
  OtherAdsActive = true;
  if (isTestAds) return ShowTestAd(std::move(finished));
  WrapperOf(AdNetwork::Max).ShowInterstitial(std::move(finished), std::move(displayFailed));
}

bool AdsManager::RewardVideoReady() {
  IGameAds& mediation = WrapperOf(AdNetwork::Max);
  if (mediation.IsRewardedReady()) return true;
  // The answer stays false for this call even though a load has been requested; the caller has to
  // ask again later.
  mediation.LoadRewardedVideo();
  return false;
}

void AdsManager::ShowRewardedVideo(Callback<> finished, Callback<> watchFailed) {
  OtherAdsActive = true;
  if (!isTestAds) return WrapperOf(AdNetwork::Max).ShowRewardedVideo(std::move(finished), std::move(watchFailed));
  // The game stands still behind the rewarded overlay until OnCloseClicked sets the scale back to
  // 1. The interstitial overlay leaves the scale alone.
  Time::SetScale(0);
  ShowTestAd(std::move(finished));
}

bool AdsManager::AppOpenReady() const { return WrapperOf(AdNetwork::Amob).IsAppOpenReady(); }
void AdsManager::RegisAppOpen() { WrapperOf(AdNetwork::Amob).RegisAppOpen(); }

void AdsManager::OnPause(bool isPaused) {
  // Before any profile has a wrapper, the method returns without looking at the rules.
  const bool areRulesInPlace = std::ranges::any_of(adProfile, [](const AdProfile& each) { return each.ad != nullptr; });
  if (isPaused || !areRulesInPlace) return;
  if (!HasLoginsForAppOpen() || !IsAppOpenMoment(AdAppOpenDefine::Resume)) return;
  // A return from a full-screen ad finds the flag set, shows nothing and clears it; the next
  // return from the background may then show an app-open ad.
  if (!*OtherAdsActive) WrapperOf(AdNetwork::Amob).ShowAppOpen(AdAppOpenDefine::Resume);
  OtherAdsActive = false;
}

void AdsManager::ShowTestAd(Callback<> finished) {
  testAdsCallback = std::move(finished);
  UiTestEnable(true);
}

void AdsManager::UiTestEnable(bool show) {
  if (goUITestAds) goUITestAds->SetActive(show && isTestAds);
}

void AdsManager::OnCloseClicked() {
  if (!isTestAds) return;
  Time::SetScale(1);
  UiTestEnable(false);
  AdClosed();
  // The stored callback is emptied before it runs, so a callback that opens another overlay does
  // not lose the new one.
  std::exchange(testAdsCallback, {})();
}

void AdsManager::TestAds() { ShowRewardedVideo({this, LogTestAd}, {}); }
void AdsManager::TestInterAds() { ShowInterstitial({this, LogTestAd}); }

void AdsManager::ShowMediationDebugger() {
  for (const AdProfile& profile : adProfile) {
    if (profile.ad) profile.ad->ShowMediationDebugger();
  }
}

IGameAds& AdsManager::WrapperOf(AdNetwork network) const {
  const auto profile = std::ranges::find(adProfile, network, &AdProfile::network);
  // A missing profile or wrapper yields noNetwork, so callers need no null check. It is mutable
  // because this const method returns a non-const reference.
  return profile != adProfile.end() && profile->ad ? *profile->ad : noNetwork;
}

}  // namespace game
