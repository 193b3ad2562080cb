/*
 * Answers requests for interstitials, rewarded videos and the banner with house cards, and reports
 * through events. Load notes a unit in `loading`, and a queued step moves it to `loaded`; Show
 * takes it out whatever the outcome, so each showing needs a new Load. Load results and failed
 * showings arrive through the main queue, after the call has returned, while a successful Show
 * raises onDisplayed and onRevenuePaid before it returns. The settings can make single steps fail.
 */
#include "platform/ads/ad_mediation.h"

#include <fmt/ranges.h>

#include "engine/core/main_queue.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/consent.h"

namespace platform {

void FullScreenAds::Load(const std::string& unitId) {
  if (!loading.insert(unitId).second) return;
  engine::MainQueue::Post([this, unitId] {
    // Erased before the events are raised, so that a handler can call Load for the same unit
    // again.
    loading.erase(unitId);
    if (settings.Fails("load", unitId)) return onLoadFailed("No ad for unit " + unitId);
    loaded.insert(unitId);
    onLoaded(InfoOf(unitId));
  });
}

// Consent is checked on each call, so an ad loaded before a refusal stops being ready.
bool FullScreenAds::IsReady(const std::string& unitId) const { return loaded.contains(unitId) && !consent.IsRefused(); }

void FullScreenAds::Show(const std::string& unitId) {
  // Must be worked out before the erase below, because IsReady looks the unit up in `loaded`.
  const bool canShow = IsReady(unitId) && !screen.HasCard() && !settings.Fails("show", unitId);
  loaded.erase(unitId);
  if (!canShow) {
    engine::MainQueue::Post([this] { onDisplayFailed("The card could not be shown"); });
    return;
  }
  const AdInfo info = InfoOf(unitId);
  // The callback holds its own copy of `info`, as the caller's string may be gone by the time the
  // card closes.
  screen.ShowAdCard(format, settings.cardSeconds, [this, info](bool watched) {
    if (watched && format == AdFormat::Rewarded) onReceivedReward(info);
    onHidden(info);
  });
  onDisplayed(info);
  onRevenuePaid(info);
}

std::string FullScreenAds::Describe() const {
  return fmt::format("{} ready: [{}]", InfoOf("").adFormat, fmt::join(loaded, ", "));
}

AdInfo FullScreenAds::InfoOf(const std::string& unitId) const {
  return {.adUnitIdentifier = unitId,
          .adFormat = format == AdFormat::Rewarded ? "rewarded" : "interstitial",
          .networkPlacement = unitId};
}

AdMediation::AdMediation(const Settings::Ads& settings, AdScreen& screen, const Consent& consent)
    : interstitial(AdFormat::Interstitial, settings, screen, consent),
      rewarded(AdFormat::Rewarded, settings, screen, consent),
      settings(settings),
      screen(screen),
      consent(consent) {}

void AdMediation::Initialize() {
  // A start that is set to fail raises no event at all.
  if (!settings.Fails("start")) engine::MainQueue::Post([this] { onInitialized(); });
}

void AdMediation::ShowMediationDebugger() {
  if (screen.HasCard()) return;
  std::string report = fmt::format("{}\n{}\nbanner: [{}]\nset to fail: [{}]", interstitial.Describe(),
                                   rewarded.Describe(), bannerUnit, fmt::join(settings.failing, ", "));
  for (const auto& [key, value] : extraParameters) report += fmt::format("\n{} = {}", key, value);
  screen.ShowReportCard(report);
}

void AdMediation::CreateBanner(const std::string& unitId) {
  // A failed load leaves the earlier banner unit in place.
  if (!settings.Fails("load", unitId)) bannerUnit = unitId;
}

void AdMediation::SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) {
  SetExtraParameter(unitId + "." + key, value);
}

void AdMediation::ShowBanner(const std::string& unitId) {
  // A banner already on screen returns here, so repeated calls report no further revenue.
  if (isBannerShown || unitId.empty() || unitId != bannerUnit) return;
  if (consent.IsRefused() || settings.Fails("show", unitId)) return;
  isBannerShown = true;
  screen.SetBannerVisible(true);
  onBannerRevenuePaid({.adUnitIdentifier = unitId, .adFormat = "banner", .networkPlacement = unitId});
}

void AdMediation::HideBanner(const std::string& unitId) {
  // The exchange clears the flag and yields its old value, so hiding twice reaches the screen
  // once.
  if (unitId == bannerUnit && std::exchange(isBannerShown, false)) screen.SetBannerVisible(false);
}

float AdMediation::AdaptiveBannerHeight(float widthPixels) const {
  // A banner 100 pixels high gives 50 points.
  constexpr float kPixelsPerPoint = 2;
  return screen.BannerHeight(widthPixels) / kPixelsPerPoint;
}

}  // namespace platform
