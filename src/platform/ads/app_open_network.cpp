/*
 * Loads app-open ads and shows each at most once as a house card. Load answers through the main
 * queue with a shared AppOpenAd, on which its holder sets the handlers before calling Show.
 * Callbacks hold the ad only weakly, so they do nothing once the last holder has let go.
 */
#include "platform/ads/app_open_network.h"

#include "engine/core/main_queue.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/consent.h"

namespace platform {

AppOpenAd::AppOpenAd(std::string unitId, const Settings::Ads& settings, AdScreen& screen, const Consent& consent)
    : unitId(std::move(unitId)), settings(settings), screen(screen), consent(consent) {}

bool AppOpenAd::CanShowAd() const { return !isSpent && !consent.IsRefused(); }

void AppOpenAd::Show() {
  const bool canShow = CanShowAd() && !screen.HasCard() && !settings.Fails("show", unitId);
  // Spent even when the showing fails, so another try needs a newly loaded ad. The test comes
  // first because CanShowAd reads this flag.
  isSpent = true;
  if (!canShow) {
    engine::MainQueue::Post([self = weak_from_this()] {
      const auto ad = self.lock();
      if (ad && ad->onFullScreenFailed) ad->onFullScreenFailed("The card could not be shown");
    });
    return;
  }
  screen.ShowAdCard(AdFormat::AppOpen, settings.cardSeconds, [self = weak_from_this()](bool) {
    const auto ad = self.lock();
    if (ad && ad->onFullScreenClosed) ad->onFullScreenClosed();
  });
  if (onPaid) onPaid({0, "USD"});
}

std::string AppOpenAd::ResponseInfo() const { return std::string(kHouseNetwork) + " card for " + unitId; }

void AppOpenNetwork::Initialize(std::function<void(bool)> onDone) const {
  // The queued step uses `this`, so the network must still exist when it runs.
  engine::MainQueue::Post([this, onDone = std::move(onDone)] { onDone(!settings.Fails("start")); });
}

void AppOpenNetwork::Load(const std::string& unitId, LoadHandler onDone) const {
  engine::MainQueue::Post([this, unitId, onDone = std::move(onDone)] {
    // A failure passes a null ad with the error text; success passes the ad with an empty error.
    if (unitId.empty() || settings.Fails("load", unitId)) return onDone(nullptr, "No ad for unit " + unitId);
    onDone(std::make_shared<AppOpenAd>(unitId, settings, screen, consent), "");
  });
}

}  // namespace platform
