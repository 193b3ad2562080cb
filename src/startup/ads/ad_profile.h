#pragma once

#include <memory>

#include "startup/ads/game_ads.h"

namespace game {

/// One network of AdsManager: its unit ids and, once ads are activated, its wrapper.
struct AdProfile {
  AdNetwork network = AdNetwork::Amob;
  AdUnitId android;
  std::unique_ptr<IGameAds> ad;

  void Init();
};

}  // namespace game
