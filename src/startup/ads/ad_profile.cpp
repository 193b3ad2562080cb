/*
 * Picks the wrapper class for a profile's network, gives it the profile's units and starts it.
 */
#include "startup/ads/ad_profile.h"

#include "startup/ads/admob_ads.h"
#include "startup/ads/max_ads.h"

namespace game {
namespace {

std::unique_ptr<IGameAds> MakeWrapper(AdNetwork network) {
  switch (network) {
    case AdNetwork::Amob: return std::make_unique<AdmobAds>();
    case AdNetwork::Max: return std::make_unique<MAXAds>();
  }
  return nullptr;
}

}  // namespace

void AdProfile::Init() {
  ad = MakeWrapper(network);
  if (!ad) return;
  // The units go in first, because the wrappers read them while starting.
  ad->SetCurrentUnitID(android);
  ad->Init();
}

}  // namespace game
