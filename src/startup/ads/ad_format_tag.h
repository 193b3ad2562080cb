#pragma once

#include "platform/ads/ad_info.h"

namespace game {

// How analytics events name the ad formats and the two networks.
inline constexpr const char* kAppOpenTag = "aoa";
inline constexpr const char* kInterstitialTag = "int";
inline constexpr const char* kRewardedTag = "rw";
inline constexpr const char* kBannerTag = "bn";
inline constexpr const char* kAppOpenNetworkTag = "admob";
inline constexpr const char* kMediationTag = "max";

inline float LatencySeconds(const platform::AdInfo& info) { return static_cast<float>(info.latencyMillis) / 1000.f; }

}  // namespace game
