#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/settings.h"

namespace platform {

class AdScreen;
class Consent;

struct AdValue {
  std::int64_t micros = 0;  // millionths of the currency unit
  std::string currencyCode;
};

/// One loaded app-open ad, good for one showing. Whoever loaded it holds it; letting go destroys it and silences its
/// handlers.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  AppOpenAd(std::string unitId, const Settings::Ads& settings, AdScreen& screen, const Consent& consent);

  bool CanShowAd() const;
  void Show();
  std::string ResponseInfo() const;

  std::function<void(const AdValue&)> onPaid;
  std::function<void()> onFullScreenClosed;
  std::function<void(const std::string& error)> onFullScreenFailed;

 private:
  std::string unitId;
  const Settings::Ads& settings;
  AdScreen& screen;
  const Consent& consent;
  bool isSpent = false;
};

/// The network of the ads shown when the game opens. Its one ad is the house card, which earns nothing. It answers on
/// the main thread, in a later frame. Owned by Services.
class AppOpenNetwork {
 public:
  using LoadHandler = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

  AppOpenNetwork(const Settings::Ads& settings, AdScreen& screen, const Consent& consent)
      : settings(settings), screen(screen), consent(consent) {}

  void Initialize(std::function<void(bool hasStatus)> onDone) const;
  void Load(const std::string& unitId, LoadHandler onDone) const;

 private:
  const Settings::Ads& settings;
  AdScreen& screen;
  const Consent& consent;
};

}  // namespace platform
