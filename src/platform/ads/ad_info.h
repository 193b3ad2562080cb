#pragma once

#include <string>

namespace platform {

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner };

/// The name under which the mediation service and its only network appear in reports.
inline constexpr const char* kHouseNetwork = "house";

/// What the mediation service says of an ad that was loaded or shown.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "interstitial", "rewarded" or "banner"
  std::string networkName = kHouseNetwork;
  std::string placement = {};
  std::string networkPlacement = {};
  double revenue = 0;  // US dollars
  long latencyMillis = 0;
};

}  // namespace platform
