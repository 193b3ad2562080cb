#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_info.h"

namespace platform {

/// Where the ad services appear, above everything the game draws. A card holds the game still until it is closed, as a
/// full-screen ad does on a phone, and only one is up at a time. Owned by Services.
class AdScreen {
 public:
  virtual ~AdScreen() = default;

  virtual bool HasCard() const = 0;
  /// `onClosed` is told whether the countdown had run out.
  virtual void ShowAdCard(AdFormat format, float seconds, std::function<void(bool watched)> onClosed) = 0;
  virtual void ShowConsentCard(std::function<void(bool allowed)> onAnswered) = 0;
  virtual void ShowReportCard(const std::string& text) = 0;

  virtual void SetBannerVisible(bool visible) = 0;
  /// In pixels, for a banner of that width.
  virtual float BannerHeight(float widthPixels) const = 0;
};

/// The cards and the banner, drawn with the engine's interface toolkit.
std::unique_ptr<AdScreen> MakeHouseAdScreen();

}  // namespace platform
