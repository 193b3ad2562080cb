/*
 * Offers gold for a rewarded video once the cooldown has run out. OnShow fixes the amount and
 * checks the saved time of the last accepted request. BuyAdOffer requests the video and restarts
 * the cooldown, and GrantGold, passed along as the callback, adds the gold and hides the dialog.
 */
#include "meta/offers/offer_gold_dialog.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/date_time_ext.h"
#include "foundation/ext/string_ext.h"
#include "lobby/topbar/topbar.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr char kPlacement[] = "free_coin";

}  // namespace

void OfferGoldDialog::OnShow() {
  View::OnShow();
  const RemoteAdConfig& rules = Database::Ins()->remoteAdConfig;
  shownGold = rules.adGold;
  adGoldTxt->SetText(StringExt::ToStringEnUs(shownGold));
  // After the device's clock was set back, the cooldown lasts one whole wait from now, not until the clock has caught
  // up again.
  std::int64_t& lastShow = UserSaveData::Ins()->ads.lastTimeAdGoldShow;
  // Being a reference, lastShow changes the save data itself. A stored 5000 with the clock at 3000
  // becomes 3000.
  lastShow = std::min(lastShow, DateTimeExt::UnixTimeStampUtcNow());
  const bool isDue = DateTimeExt::TimeRemainUtc(lastShow, rules.timeBetween2AdGold) == 0;
  offerAdsObj->SetActive(isDue);
  // Returns before the tracking, so a prompt is counted only when the offer is due.
  if (!isDue) return Hide();
  Database::Tracking(AnalyticsEventDefine::rw_freecoin_show, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
}

void OfferGoldDialog::BuyAdOffer() {
  Database::Tracking(AnalyticsEventDefine::rw_freecoin_click, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  // Only a request that returns true restarts the cooldown. After false the stored time stays as
  // it was.
  if (RequestRewardedVideo({this, &OfferGoldDialog::GrantGold})) {
    UserSaveData::Ins()->ads.lastTimeAdGoldShow = DateTimeExt::UnixTimeStampUtcNow();
  }
}

void OfferGoldDialog::GrantGold() {
  Topbar::SetGoldAnimStartPosition({});
  UserCurrency::From = "rw_freecoin";
  UserSaveData::Ins()->currency.AddCurrency(CurrencyDefine::GOLD, shownGold, /*isRunAnim=*/true);
  Hide();
}

}  // namespace game
