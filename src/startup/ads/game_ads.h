#pragma once

#include <string>
#include <vector>

#include "data/config/ad_define.h"
#include "foundation/prelude.h"

namespace game {

class AdsManager;

/// The ad unit of each format on one network.
struct AdUnitId {
  std::string banner, interstitial, reward, openApp;
  std::vector<std::string> openAppArr;  // tried in order when the waterfall is on
  Ref<AdsManager> target;               // delayed reloads run on it
};

/// The wrapper of one ad network, owned by its AdProfile. A format that the network does not serve is never ready, and
/// asking for it does nothing.
class IGameAds : public engine::Entity {
 public:
  const AdUnitId& CurrentUnitID() const { return unitId; }
  void SetCurrentUnitID(AdUnitId value) { unitId = std::move(value); }

  /// Starts the network and the first loads.
  virtual void Init() {}
  virtual void ShowMediationDebugger() {}

  virtual void ShowBanner() {}
  virtual void HideBanner() {}

  virtual bool IsRewardedReady() const { return false; }
  virtual void LoadRewardedVideo() {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a network keeps both until its ad is over
  virtual void ShowRewardedVideo(Callback<> /*finished*/, Callback<> /*watchFailed*/) {}
  /// The reward goes to AdsManager::RewardedVideoAdRewarded.
  virtual void ShowRewardedVideo(const std::string& /*type*/, double /*amount*/) {}

  virtual bool IsInterstitialReady() const { return false; }
  virtual void LoadInterstitial() {}
  // NOLINTNEXTLINE(performance-unnecessary-value-param): a network keeps both until its ad is over
  virtual void ShowInterstitial(Callback<> /*finished*/, Callback<> /*displayFailed*/) {}

  virtual bool IsAppOpenReady() const { return false; }
  virtual void LoadAppOpen() {}
  virtual void ShowAppOpen(AdAppOpenDefine /*moment*/) {}
  /// Shows the cold-start ad when the rules allow that moment.
  virtual void RegisAppOpen() {}

 private:
  AdUnitId unitId;
};

}  // namespace game
