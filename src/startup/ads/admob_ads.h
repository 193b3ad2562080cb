#pragma once

#include <memory>

#include "startup/ads/game_ads.h"

namespace platform {
class AppOpenAd;
struct AdValue;
}  // namespace platform

namespace game {

enum class AppOpenStatus { Loading, Success, Error };

/// The wrapper of the app-open network. It holds one ad, loaded from a single unit or from the first of a list that
/// has one (the waterfall), and keeps two showings apart by the time that the rules give.
class AdmobAds : public IGameAds {
 public:
  /// Of the latest attempt; the splash screen waits while it is Loading.
  static inline Static<game::AppOpenStatus> AppOpenStatus{game::AppOpenStatus::Loading};
  /// The moment of the ad shown last.
  static inline Static<AdAppOpenDefine> AdAppOpenPosition{AdAppOpenDefine::Unknow};

  void Init() override;
  bool IsAppOpenReady() const override;
  void LoadAppOpen() override;
  void ShowAppOpen(AdAppOpenDefine moment) override;
  void RegisAppOpen() override;

 private:
  void ChooseUnits();
  void OnInitialized(bool hasStatus);
  void TryLoadAppOpen(std::size_t index);
  /// `onAnswer` is told whether an ad is now held, and the seconds that the answer took.
  void LoadAppOpenLocal(const std::string& unit, Callback<bool, double> onAnswer = {});
  void OnLoadAnswer(const std::string& unit, double seconds, std::shared_ptr<platform::AppOpenAd> ad,
                    const std::string& error);
  bool CanShowHeldAd() const;
  void AppOpenRegisterEvent(const std::string& unit, double loadSeconds);
  void AoaAdPaid(const platform::AdValue& value) const;
  void AoaFullScreenContentClosed();
  void AoaFullScreenContentFailed(const std::string& error);

  std::shared_ptr<platform::AppOpenAd> _appOpenAd;
  double AppOpenTIMEOUT = 0;      // seconds between two ads
  double _appOpenExpireTime = 0;  // calendar time after which the next may be shown
  std::string appOpenUnitID;
  std::vector<std::string> appOpenUnitIDs;
  bool statusWaterfall = false;
  bool isFailedLoadWaterfallAppOpen = false;
  std::string activeAoaUnitID;
  double timeAoaLoad = 0;  // seconds
};

}  // namespace game
