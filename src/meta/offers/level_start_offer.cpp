/*
 * Runs an offer of a rewarded video: showing resets the result, the video's callback sets it and
 * hides the dialog, and hiding reports it through onAction.
 */
#include "meta/offers/level_start_offer.h"

#include "data/database.h"
#include "startup/ads/rewarded_offer.h"

namespace game {

void LevelStartOffer::OnShow() {
  View::OnShow();
  isWatchAds = false;
}

void LevelStartOffer::OnHide() {
  View::OnHide();
  // The callback is taken out before it is called, so a later hide cannot report to the same
  // opener again.
  std::exchange(onAction, {})(isWatchAds);
}

void LevelStartOffer::WatchAdsBtnHandle() {
  Database::Tracking(AnalyticsEventDefine::rw_click, {placement, AnalyticsValues::Level()});
  Database::Tracking(clickEvent, AnalyticsValues::Player());
  RequestRewardedVideo({this, [this] {
                          isWatchAds = true;
                          Hide();
                        }});
}

void AdsDoubleExpDialog::OnShow() {
  LevelStartOffer::OnShow();
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {placement, AnalyticsValues::Level()});
  Database::Tracking(AnalyticsEventDefine::rw_doubleexp_show, AnalyticsValues::Player());
}

}  // namespace game
