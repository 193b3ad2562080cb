/*
 * Pays gold for each rewarded ad, counts the ads in the save, and pays the big reward once the
 * count reaches the configured quantity. Enabling copies the rules, draws the track from the saved
 * count, and then either opens the watch button or starts a countdown. A watched ad runs from
 * WatchAdBtnHandle through the reward callback to CountDownAds, which saves, moves the slider and
 * starts the next cooldown. On a full track the claim button replaces the watch button; claiming
 * shows the chest, and BigRewardHandle pays and empties the track.
 */
#include "meta/treasure/ad_quantity_item.h"

#include <algorithm>

#include "data/config/record_fields.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/date_time_ext.h"
#include "foundation/localize_object.h"
#include "lobby/topbar/topbar.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr char kPlacement[] = "treasure";
constexpr char kSource[] = "rw_treasure";

void TrackShown() {
  Database::Tracking(AnalyticsEventDefine::rw_treasure_show, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
}

UserAds& Ads() { return UserSaveData::Ins()->ads; }

/// When the last ad was watched, but no later than now: after the device's clock was set back, a cooldown lasts one
/// whole delay from now instead of until the clock has caught up again.
std::int64_t NoLaterThanNow(std::int64_t time) { return std::min(time, DateTimeExt::UnixTimeStampUtcNow()); }

}  // namespace

std::string AdQuantityItem::ContentDescript() const { return LocalizedOr(contentDescriptLocalize, contentDescript); }
std::string AdQuantityItem::ContentWatchAdBtn() const {
  return LocalizedOr(contentWatchAdBtnLocalize, contentWatchAdBtn);
}

// A quantity of zero or less gives 0 instead of a division by zero; with a quantity of 5, a count
// of 2 gives 0.4.
float AdQuantityItem::Share(int count) const {
  return quantityData.quantity > 0 ? static_cast<float>(count) / static_cast<float>(quantityData.quantity) : 0.f;
}

// A track of no ads is never full: it would pay the big reward for nothing, again and again.
bool AdQuantityItem::IsFull() const { return quantityData.quantity > 0 && Ads().adQuantity >= quantityData.quantity; }

void AdQuantityItem::ShowTrackText(int count) const {
  progressSliderTxt->SetText(fmt::format("{0} / {1}", count, quantityData.quantity));
}

void AdQuantityItem::OnEnable() {
  quantityData = Database::Ins()->remoteAdConfig.adQuantity;
  Reload();
  UpdateButtons();
  fullScreenAnimBigRewardObj->SetActive(false);

  // Corrected in the save data itself, because Countdown reads this field again as its starting
  // point.
  Ads().timeAdQuantity = NoLaterThanNow(Ads().timeAdQuantity);
  const std::int64_t left = DateTimeExt::TimeRemainUtc(Ads().timeAdQuantity, quantityData.adDelay);
  if (left <= 0) {
    SetWatchReady();
  } else {
    watchAdBtn->SetInteractable(false);
    // Takes the whole delay, not `left`: Countdown measures from the saved time and works out the
    // remainder itself.
    cooldown = StartRoutine(Countdown(quantityData.adDelay));
  }
}

// Nothing is lost by stopping here, since the cooldown rests on the saved time and OnEnable picks
// it up from there.
void AdQuantityItem::OnDisable() {
  cooldown.Stop();
  cooldown = {};
  trackMove.Kill();
}

void AdQuantityItem::Reload() {
  std::string description = ContentDescript();
  // Only the first %d is replaced, and a text without one is shown as it is. With an adReward of
  // 50 the default text reads "Watch a video for 50 gold".
  if (const auto at = description.find("%d"); at != std::string::npos) {
    description.replace(at, 2, std::to_string(quantityData.adReward));
  }
  descriptTxt->SetText(description);
  bigRewardTxt->SetText(std::to_string(quantityData.bigReward));
  ShowTrackText(Ads().adQuantity);
  slider->SetValue(Share(Ads().adQuantity));
}

// The two buttons take opposite results of one test, so exactly one of them is active after this
// call.
void AdQuantityItem::UpdateButtons() const {
  const bool isFull = IsFull();
  watchAdBtn->GetObject().SetActive(!isFull);
  claimBigRewardBtn->GetObject().SetActive(isFull);
  animBigRewardObj->SetActive(isFull);
}

// Also reports the offer as shown, so each call counts one more showing: on enabling with no
// cooldown left, at the end of a countdown, or right after an ad when there is no delay.
void AdQuantityItem::SetWatchReady() {
  watchAdBtn->SetInteractable(true);
  watchAdContentTxt->SetText(ContentWatchAdBtn());
  TrackShown();
}

void AdQuantityItem::WatchAdBtnHandle() {
  Database::Tracking(AnalyticsEventDefine::rw_treasure_click, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  const auto ads = AdsManager::Instance();
  // Returns before the button is locked, so the player can press it again after the failure
  // notice.
  if (!ads || !ads->RewardVideoReady()) return AdsHandler::Ins()->ShowWatchAdFailed();

  // Locked while the ad is up, so a second click cannot ask for another. The second callback below
  // unlocks it; after a reward, CountDownAds decides when it opens again.
  watchAdBtn->SetInteractable(false);
  const auto onRewarded = [this] {
    // The start position and the source are set first, so both are in place when AddCurrency runs.
    Topbar::SetGoldAnimStartPosition(animBigRewardObj->Position2D());
    UserCurrency::From = kSource;
    UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, quantityData.adReward, /*isRunAnim=*/true);
    CountDownAds();
  };
  AdsHandler::Ins()->ShowRewardAds({this, onRewarded}, {this, [this] { watchAdBtn->SetInteractable(true); }},
                                   AdsHandler::RewardAdsReason::None);
}

void AdQuantityItem::CountDownAds() {
  watchAdBtn->SetInteractable(false);
  UserAds& ads = Ads();
  // The count and the time change before the save, so the gold, the step on the track and the
  // start of the cooldown are stored together.
  const int count = ++ads.adQuantity;
  ads.timeAdQuantity = DateTimeExt::UnixTimeStampUtcNow();
  UserSaveData::Ins()->ForceSave();  // the gold of this ad is in the balance already

  trackMove.Kill();
  // Starts from the previous count even if an earlier move was cut short. With a quantity of 5 and
  // a count of 3, the slider runs from 0.4 to 0.6, and the text changes only when it arrives.
  slider->SetValue(Share(count - 1));
  trackMove = Tween::To(
                  this, [this] { return slider->Value(); }, [this](float value) { slider->SetValue(value); },
                  Share(count), 0.5f)
                  .RealTime()
                  .OnComplete(this, [this, count] { ShowTrackText(count); });
  UpdateButtons();

  if (quantityData.adDelay <= 0) return SetWatchReady();
  // The old countdown must end first, or two routines would write the same text and each would
  // open the button.
  cooldown.Stop();
  cooldown = StartRoutine(Countdown(quantityData.adDelay));
}

// Works out the remainder from the clock on each pass instead of counting passes, so a late
// wake-up does not lengthen the wait. If the clock is set back meanwhile, only the local `since`
// is pulled back with it; the saved time stays as it is.
Routine AdQuantityItem::Countdown(std::int64_t duration) {
  std::int64_t since = Ads().timeAdQuantity;
  for (;;) {
    since = NoLaterThanNow(since);
    const std::int64_t left = DateTimeExt::TimeRemainUtc(since, duration);
    if (left <= 0) break;
    watchAdContentTxt->SetText(DateTimeExt::ToStringTime_M_S(left));
    co_await RealSeconds(1.f);
  }
  SetWatchReady();
}

// Pays nothing yet: it hides the button against a second press and shows the chest.
void AdQuantityItem::ClaimBigRewardBtnHandle() {
  claimBigRewardBtn->GetObject().SetActive(false);
  fullScreenAnimBigRewardObj->SetActive(true);
}

void AdQuantityItem::BigRewardHandle() {
  UserAds& ads = Ads();
  // The saved count guards the payment: it is set to 0 below, so a second call stops here.
  if (!IsFull()) return;
  Topbar::SetGoldAnimStartCanvasPosition({0, 0});
  UserCurrency::From = kSource;
  ads.adQuantity = 0;
  UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, quantityData.bigReward, /*isRunAnim=*/true);
  // One save after both changes stores the emptied track together with the gold it paid.
  UserSaveData::Ins()->ForceSave();
  UpdateButtons();

  trackMove.Kill();
  // The buttons have switched already; the slider then drains from full to empty over one second,
  // and the text follows at the end.
  slider->SetValue(1.f);
  trackMove = Tween::To(
                  this, [this] { return slider->Value(); }, [this](float value) { slider->SetValue(value); }, 0.f, 1.f)
                  .RealTime()
                  .OnComplete(this, [this] { ShowTrackText(0); });
}

}  // namespace game
