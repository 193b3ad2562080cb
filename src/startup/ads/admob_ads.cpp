/*
 * Loads, shows and reloads one app-open ad at a time. Init settles the units and starts the
 * network, and its answer triggers the first load, which tries either one unit or a list in order.
 * Each load answer sets AppOpenStatus and, on success, hooks up the ad's events. Closing an ad, or
 * failing to open it, requests the next one and starts the wait that ShowAppOpen checks.
 */
#include "startup/ads/admob_ads.h"

#include "engine/core/calendar.h"
#include "platform/ads/app_open_network.h"
#include "platform/services.h"
#include "startup/ads/ad_format_tag.h"
#include "startup/ads/ad_rules.h"
#include "startup/log_text.h"
#include "startup/profile/profile_controller.h"

namespace game {
namespace {

using engine::Calendar;

constexpr float kMicrosPerUnit = 1'000'000;

const platform::AppOpenNetwork& Network() { return platform::Services::Get().appOpenAds; }

}  // namespace

void AdmobAds::Init() {
  // The wait and the units are read from the rules here only, so rules that arrive later do not
  // change them until the next Init.
  AppOpenTIMEOUT = AdRules().adAppOpen.timeBetween2Ads;
  ChooseUnits();
  Network().Initialize(Callback<bool>(this, &AdmobAds::OnInitialized));
}

void AdmobAds::ChooseUnits() {
  appOpenUnitID = CurrentUnitID().openApp;
  appOpenUnitIDs = CurrentUnitID().openAppArr;
  statusWaterfall = true;
  // The test environment keeps the profile's own units with the waterfall on, whatever the rules
  // say.
  if (ProfileController::Ins()->IsTestEnviroment()) return;

  const AdAppOpen& rules = AdRules().adAppOpen;
  statusWaterfall = rules.statusWaterfall;
  // An empty unit or list in the rules leaves the profile's value in place.
  if (statusWaterfall && !rules.androidAdUnit_s.empty()) appOpenUnitIDs = rules.androidAdUnit_s;
  if (!statusWaterfall && !rules.androidAddUnit.empty()) appOpenUnitID = rules.androidAddUnit;
}

void AdmobAds::OnInitialized(bool hasStatus) {
  if (!hasStatus) {
    Log::Error("Google Mobile Ads initialization failed.");
    AppOpenStatus = game::AppOpenStatus::Error;
    return;
  }
  // No wait applies before the first ad: it may show as soon as the clock has moved past this
  // moment.
  _appOpenExpireTime = Calendar::NowPrecise();
  LoadAppOpen();
  Log::Info("Admob done");
}

bool AdmobAds::IsAppOpenReady() const { return !appOpenUnitID.empty() && CanShowHeldAd(); }
bool AdmobAds::CanShowHeldAd() const { return _appOpenAd && _appOpenAd->CanShowAd(); }

void AdmobAds::LoadAppOpen() {
  if (_appOpenAd) {
    Log::Info("Destroying app open ad.");
    _appOpenAd.reset();
  }
  AppOpenStatus = game::AppOpenStatus::Loading;
  Database::Tracking(AnalyticsEventDefine::ad_request, {kAppOpenTag, kAppOpenNetworkTag});
  // An empty list falls back to the single unit, even with the waterfall on.
  if (statusWaterfall && !appOpenUnitIDs.empty()) return TryLoadAppOpen(0);
  LoadAppOpenLocal(appOpenUnitID);
}

// Each failed unit calls this again with the next index. With three units, a failure at 0 and a
// success at 1 ends with false and never requests unit 2; three failures reach index 3, which ends
// with true.
void AdmobAds::TryLoadAppOpen(std::size_t index) {
  const auto endWaterfall = [this](bool hasFailed) {
    isFailedLoadWaterfallAppOpen = hasFailed;
    Log::Info("isFailedLoadWaterfallAppOpen: {}", hasFailed);
  };
  if (index >= appOpenUnitIDs.size()) return endWaterfall(true);

  Log::Info("Try Load App Open: {} times", index + 1);
  const auto onAnswer = [this, index, endWaterfall](bool isLoaded, double seconds) {
    Log::Error("Time Load ({0}): {1}", index + 1, seconds);
    isLoaded ? endWaterfall(false) : TryLoadAppOpen(index + 1);
  };
  LoadAppOpenLocal(appOpenUnitIDs[index], {this, onAnswer});
}

void AdmobAds::LoadAppOpenLocal(const std::string& unit, Callback<bool, double> onAnswer) {
  using Ad = std::shared_ptr<platform::AppOpenAd>;
  // The handler keeps its own copies of the unit and the callback, as it may run after this call
  // has returned. Both times come from the real clock, so the difference is the real waiting time.
  const auto handler = [this, unit, onAnswer = std::move(onAnswer), requested = Time::Now(Clock::Real)](
                           Ad ad, const std::string& error) {
    const double seconds = Time::Now(Clock::Real) - requested;
    // This must run before onAnswer, because it sets the AppOpenStatus that the next line turns
    // into the result.
    OnLoadAnswer(unit, seconds, std::move(ad), error);
    onAnswer(*AppOpenStatus == game::AppOpenStatus::Success, seconds);
  };
  Network().Load(unit, Callback<Ad, const std::string&>(this, handler));
}

void AdmobAds::OnLoadAnswer(const std::string& unit, double seconds, std::shared_ptr<platform::AppOpenAd> ad,
                            const std::string& error) {
  // Error is set up front so that both early returns leave it behind; only an ad that is now held
  // changes it to Success.
  AppOpenStatus = game::AppOpenStatus::Error;
  if (!error.empty()) return Log::Error("App open ad failed to load an ad with error : {}", error);
  if (!ad) return Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");

  Log::Info("App open ad loaded with response : {}", ad->ResponseInfo());
  _appOpenAd = std::move(ad);
  AppOpenStatus = game::AppOpenStatus::Success;
  AppOpenRegisterEvent(unit, seconds);
}

void AdmobAds::AppOpenRegisterEvent(const std::string& unit, double loadSeconds) {
  // The unit and load time are kept because the paid event, which comes later, reports them.
  activeAoaUnitID = unit;
  timeAoaLoad = loadSeconds;
  _appOpenAd->onPaid = Callback<const platform::AdValue&>(this, &AdmobAds::AoaAdPaid);
  _appOpenAd->onFullScreenClosed = Callback<>(this, &AdmobAds::AoaFullScreenContentClosed);
  _appOpenAd->onFullScreenFailed = Callback<const std::string&>(this, &AdmobAds::AoaFullScreenContentFailed);
  Database::Tracking(AnalyticsEventDefine::ad_cached,
                     {kAppOpenTag, kAppOpenNetworkTag, kAppOpenNetworkTag, 0, timeAoaLoad});
}

void AdmobAds::RegisAppOpen() {
  if (IsAppOpenMoment(AdAppOpenDefine::ColdStart)) ShowAppOpen(AdAppOpenDefine::ColdStart);
}

void AdmobAds::ShowAppOpen(AdAppOpenDefine moment) {
  const bool isOn = AdRules().adAppOpen.status;
  // With a wait of 30 seconds, an ad closed at 1000 blocks the next one up to and including 1030.
  const bool isTimeAvailable = Calendar::NowPrecise() > _appOpenExpireTime;
  Log::Error("status: {} _appOpenAd: {} canShowAd: {} Time Available: {}", TrueOrFalse(isOn),
             TrueOrFalse(_appOpenAd != nullptr), TrueOrFalse(CanShowHeldAd()), TrueOrFalse(isTimeAvailable));
  if (isOn && CanShowHeldAd() && isTimeAvailable) {
    Log::Info("Showing app open ad.");
    // Set before Show, so that AoaAdPaid knows which moment to report.
    AdAppOpenPosition = moment;
    return _appOpenAd->Show();
  }
  Log::Error("App open ad is not ready yet.");
  // Only a waterfall that ran out of units is started again from here.
  if (!isFailedLoadWaterfallAppOpen) return;
  Log::Info("Reload Ads App Open");
  LoadAppOpen();
}

void AdmobAds::AoaAdPaid(const platform::AdValue& value) const {
  if (*AdAppOpenPosition == AdAppOpenDefine::Unknow) return;
  const char* moment = *AdAppOpenPosition == AdAppOpenDefine::ColdStart ? "cold_start" : "resume";
  // The network reports millionths of a currency unit: 2,500,000 micros become 2.5.
  const float paid = static_cast<float>(value.micros) / kMicrosPerUnit;
  Database::Tracking(AnalyticsEventDefine::show_aoa, {moment, paid, value.currencyCode, activeAoaUnitID, timeAoaLoad});
}

void AdmobAds::AoaFullScreenContentClosed() {
  LoadAppOpen();
  _appOpenExpireTime = Calendar::NowPrecise() + AppOpenTIMEOUT;
}

void AdmobAds::AoaFullScreenContentFailed(const std::string& error) {
  Log::Error("App open ad failed to open full screen content with error : {}", error);
  // A failed opening is treated like a closed ad: another load, and the full wait before the next
  // showing.
  AoaFullScreenContentClosed();
}

}  // namespace game
