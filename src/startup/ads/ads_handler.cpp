/*
 * Checks each ad request against the remote rules and the saved counters, then passes it to
 * AdsManager or answers the caller at once. Active prepares the counters and subscribes to paid
 * impressions. The ad callbacks only start routines, which wait for the end of the frame before
 * they stamp the show times, run the caller's callback or send revenue. Those stamps feed the
 * cooldown checks of later ShowInters calls.
 */
#include "startup/ads/ads_handler.h"

#include "foundation/ext/date_time_ext.h"
#include "foundation/view/dialog_manager.h"
#include "level/game_event.h"
#include "meta/toast/status_toast_data.h"
#include "platform/ads/ad_mediation.h"
#include "platform/services.h"
#include "startup/ads/ad_format_tag.h"
#include "startup/ads/ad_rules.h"
#include "startup/ads/ads_manager.h"
#include "startup/log_text.h"

namespace game {
namespace {

UserAds& SavedAds() { return UserSaveData::Ins()->ads; }

// Both values are in seconds, and the limit itself counts as passed: with a cooldown of 30,
// exactly 30 seconds is enough.
bool HasPassed(std::int64_t since, std::int64_t cooldown) { return DateTimeExt::TimeRemainToUtcNow(since) >= cooldown; }

bool IsBannerScreen(AdBannerScreenDefine screen) {
  // Gameplay skips the per-screen list; a screen that the list does not mention gets no banner.
  if (screen == AdBannerScreenDefine::gameplay) return true;
  const auto& screens = AdRules().adBanner.statusDetail;
  const auto entry = std::ranges::find(screens, screen, &AdBannerScreen::uiDefine);
  return entry != screens.end() && entry->status;
}

}  // namespace

void AdsHandler::Active() {
  UserAds& ads = SavedAds();
  const AdInterstitial& rules = AdRules().adInters;
  // The rule is in hours: 1.5 becomes 5400 seconds.
  const double absence = std::trunc(static_cast<double>(rules.comebackTime) * DateTimeExt::kSecondsPerHour);
  // A saved time of 0 means that no earlier launch was recorded, so it never counts as a comeback.
  const bool isComeback =
      ads.loginTime != 0 && static_cast<double>(DateTimeExt::TimeRemainToUtcNow(ads.loginTime)) > absence;
  // A grace that is still running is not topped up. The comparison above needs the previous
  // loginTime, so the new one is stored only afterwards.
  if (isComeback && ads.comebackPlayTimes == 0) ads.comebackPlayTimes = rules.comebackPlayTimes;
  ads.loginTime = DateTimeExt::UnixTimeStampUtcNow();
  if (DateTimeExt::IsNewLocalDay(ads.quitLocalTime)) ads.ResetAllBoosterStatus();

  auto& mediation = platform::Services::Get().mediation;
  mediation.interstitial.onRevenuePaid.Add(this, &AdsHandler::InterRevenue);
  mediation.rewarded.onRevenuePaid.Add(this, &AdsHandler::RewardRevenue);
  mediation.onBannerRevenuePaid.Add(this, &AdsHandler::RewardBannerRevenue);
}

void AdsHandler::ShowInters(bool giveUpStatus, bool isCompleteLevel, const Callback<>& onCloseAds) {
  // A copy, so that every check and the count reset at the end use the same rules, even if the
  // remote ones are replaced meanwhile.
  const AdInterstitial rules = AdRules().adInters;
  if (!rules.status) return onCloseAds();

  UserAds& ads = SavedAds();
  if (isCompleteLevel) ++ads.levelCount;
  // With levelStartWin 5 and levelIntervalWin 3, the saved level must be at least 6 and three
  // completed levels must have been counted.
  const bool isWinDue = UserSaveData::Ins()->curLevel > rules.levelStartWin && ads.levelCount >= rules.levelIntervalWin;
  const bool canCheckComeback = !giveUpStatus && ads.comebackPlayTimes > 0;
  // Without a completed level, the level count plays no part and isDoneHardLevel decides.
  const bool levelShowAdValid = isCompleteLevel ? isWinDue : ads.isDoneHardLevel;
  const bool timeIntersShowValid = HasPassed(ads.lastTimeIntersShow, rules.timeBetween2AdDisplay);
  const bool timeRewardShowValid = HasPassed(ads.lastTimeRewardShow, rules.timeBetweenInterNReward);
  const bool isReady = AdsManager::Instance()->InterstitialReady();
  Log::Error("Ready: {} canCheckComeback: {} levelShowAdValid: {} timeIntersShowValid: {} timeRewardShowValid: {}",
             TrueOrFalse(isReady), TrueOrFalse(canCheckComeback), TrueOrFalse(levelShowAdValid),
             TrueOrFalse(timeIntersShowValid), TrueOrFalse(timeRewardShowValid));

  if (levelShowAdValid && !canCheckComeback && timeIntersShowValid && timeRewardShowValid && isReady) {
    // Both outcomes end in onCloseAds, but only WaitInters stamps the show time, so a failed
    // display does not start the cooldown.
    AdsManager::Instance()->ShowInterstitial({this, [this, onCloseAds] { StartRoutine(WaitInters(onCloseAds)); }},
                                             {this, [this, onCloseAds] { StartRoutine(WaitAdFailed(onCloseAds)); }});
  } else {
    onCloseAds();
  }
  // The grace is used up only by requests that the level and the interstitial cooldown would have
  // let through: a grace of 2 holds back two of those, and the third may show an ad.
  if (levelShowAdValid && canCheckComeback && timeIntersShowValid) Log::Info("{}", --ads.comebackPlayTimes);
  // The count starts again once the interval is reached, whether or not an ad was shown. With an
  // interval of 3, a third level blocked by a cooldown means three more levels before the next
  // chance.
  if (ads.levelCount >= rules.levelIntervalWin) ads.levelCount = 0;
}

void AdsHandler::ShowRewardAds(Callback<> onRewarded, Callback<> onFailed, RewardAdsReason /*reason*/) {
  AdsManager::Instance()->ShowRewardedVideo(
      {this, [this, onRewarded = std::move(onRewarded)] { StartRoutine(WaitRewardAds(onRewarded)); }},
      {this, [this, onFailed = std::move(onFailed)] { StartRoutine(WaitAdFailed(onFailed)); }});
}

void AdsHandler::ShowWatchAdFailed() {
  const StatusToastData toast{.status = false, .content = StatusToastDefine::AdNotAvailable};
  DialogManager::Ins()->Show(UIViewId::Dialogs::StatusToastDialog, {toast});
}

void AdsHandler::ShowBanner(AdBannerScreenDefine screenDefine, AdNetwork adNetwork) {
  const AdBanner& rules = AdRules().adBanner;
  if (!rules.status) return;
  const UserSaveData& save = *UserSaveData::Ins();
  const bool isAllowed = IsBannerScreen(screenDefine) && save.curLevel >= rules.levelActive &&
                         save.playTime.loginAmount >= rules.playTimes;
  if (isAllowed) AdsManager::Instance()->ShowBanner(adNetwork);
  // Listeners also hear about a refusal, as false.
  GameEvent::OnBannerAds(isAllowed);
}

// Even with banners switched off: a fetch of the remote rules may have done so while one was up.
void AdsHandler::HideBanner(AdNetwork adNetwork) {
  AdsManager::Instance()->HideBanner(adNetwork);
  GameEvent::OnBannerAds(false);
}

void AdsHandler::InterRevenue(const platform::AdInfo& info) {
  StartRoutine(WaitRevenue(kInterstitialTag, info, false));
}
void AdsHandler::RewardRevenue(const platform::AdInfo& info) { StartRoutine(WaitRevenue(kRewardedTag, info, false)); }
void AdsHandler::RewardBannerRevenue(const platform::AdInfo& info) {
  StartRoutine(WaitRevenue(kBannerTag, info, true));
}

Routine AdsHandler::WaitInters(Callback<> onCloseAds) {
  co_await EndOfFrame();
  // Stamped after the ad has ended, so the cooldown does not include the time it was on screen.
  SavedAds().lastTimeIntersShow = DateTimeExt::UnixTimeStampUtcNow();
  onCloseAds();
}

Routine AdsHandler::WaitRewardAds(Callback<> onRewarded) {
  co_await EndOfFrame();
  // Stamped before the callback, so an interstitial requested from onRewarded already sees the new
  // reward time.
  SavedAds().lastTimeRewardShow = DateTimeExt::UnixTimeStampUtcNow();
  onRewarded();
}

Routine AdsHandler::WaitAdFailed(Callback<> onFailed) {
  co_await EndOfFrame();
  onFailed();
}

// The info is taken by value because the routine goes on after the network's callback, and the
// reference it was given, may be gone.
Routine AdsHandler::WaitRevenue(const char* formatTag, platform::AdInfo info, bool reportsWhenUnconfigured) {
  co_await EndOfFrame();
  const AnalyticsConfigData* event = Database::FindTracking(AnalyticsEventDefine::ps_ad_impression);
  // Without a configured event, interstitial and rewarded revenue is dropped here, while banner
  // revenue goes on with a null event.
  if (event == nullptr && !reportsWhenUnconfigured) co_return;
  Database::TrackingWithRevenue(
      event, {formatTag, info.revenue, info.networkName, info.networkPlacement, kMediationTag, LatencySeconds(info)});
  Database::TrackingWithExtensionAdjust(event, info.revenue);
  Database::TrackingAdsRevenue(info);
}

}  // namespace game
