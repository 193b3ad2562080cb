#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_info.h"
#include "platform/settings.h"

namespace platform {

class AdScreen;
class Consent;

/// The interstitials or the rewarded videos of the mediation service. A loaded ad is good for one showing.
class FullScreenAds {
 public:
  FullScreenAds(AdFormat format, const Settings::Ads& settings, AdScreen& screen, const Consent& consent)
      : format(format), settings(settings), screen(screen), consent(consent) {}

  /// Answers in a later frame. Asking again while the answer is due changes nothing.
  void Load(const std::string& unitId);
  bool IsReady(const std::string& unitId) const;
  /// Ends in either onHidden or onDisplayFailed.
  void Show(const std::string& unitId);

  engine::Event<const AdInfo&> onLoaded;
  engine::Event<const std::string&> onLoadFailed;  // the error
  engine::Event<const AdInfo&> onDisplayed;
  engine::Event<const std::string&> onDisplayFailed;  // the error
  engine::Event<const AdInfo&> onRevenuePaid;
  engine::Event<const AdInfo&> onReceivedReward;  // rewarded videos only, just before onHidden
  engine::Event<const AdInfo&> onHidden;

  /// The ready units, for the debugger card.
  std::string Describe() const;

 private:
  AdInfo InfoOf(const std::string& unitId) const;

  AdFormat format;
  const Settings::Ads& settings;
  AdScreen& screen;
  const Consent& consent;
  std::set<std::string> loading;
  std::set<std::string> loaded;
};

/// The service behind interstitials, rewarded videos and the banner. Its only network is the house card: rewards are
/// real and revenue is 0. Owned by Services.
class AdMediation {
 public:
  AdMediation(const Settings::Ads& settings, AdScreen& screen, const Consent& consent);

  /// Raises onInitialized in a later frame.
  void Initialize();
  /// Kept, and shown by the debugger card; the house network has no use for any.
  void SetExtraParameter(const std::string& key, const std::string& value) { extraParameters[key] = value; }
  void ShowMediationDebugger();

  /// The banner sits at the top centre of the screen, hidden until it is shown.
  void CreateBanner(const std::string& unitId);
  void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value);
  void ShowBanner(const std::string& unitId);
  void HideBanner(const std::string& unitId);
  /// In points, of two pixels each.
  float AdaptiveBannerHeight(float widthPixels) const;

  engine::Event<> onInitialized;
  FullScreenAds interstitial;
  FullScreenAds rewarded;
  engine::Event<const AdInfo&> onBannerRevenuePaid;

 private:
  const Settings::Ads& settings;
  AdScreen& screen;
  const Consent& consent;
  std::map<std::string, std::string> extraParameters;
  std::string bannerUnit;  // empty while there is no banner
  bool isBannerShown = false;
};

}  // namespace platform
