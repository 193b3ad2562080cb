/*
 * Drives the panel for one chosen booster. LoadDetail sets curDefine, and the price, gold purchase
 * and free-booster code then work from that booster. The amount field is plain text that is parsed
 * afresh whenever a number is needed, so the price and the purchase agree with what is typed at
 * that moment. Both ways of getting a booster add it to the saved inventory, refresh the stock
 * line and raise onBuySuccess. Once the day's free boosters are used up, a routine owned by the
 * panel counts down to midnight and resets the claims.
 */
#include "meta/shop/detail_booster.h"

#include <charconv>
#include <cstdint>

#include "data/config/record_fields.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/date_time_ext.h"
#include "foundation/ext/string_ext.h"
#include "foundation/localize_object.h"
#include "foundation/view/dialog_manager.h"
#include "foundation/view/view.h"
#include "lobby/topbar/topbar.h"
#include "population/boosters/booster_skill_factory.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

// Shared by the prompt and click events, so both report the same placement.
constexpr char kPlacement[] = "free_booster";
constexpr int kPlaceInventory = 1, kPlaceShop = 2;  // analytics

/// The whole number in the field, if it holds one and nothing else.
std::optional<int> ParseAmount(const std::string& text) {
  // from_chars stops at the first character it can't use, so "12a" leaves last short of end and is
  // refused. "-5" is a whole number and comes back as -5; range checks are the caller's job. A
  // number too large for int sets error and counts as no number.
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || last != end || text.empty()) return std::nullopt;
  return number;
}

const BoosterProductConfigData* Product(BoosterDefine define) {
  return Database::boosterProductConfig()->GetBooster(define);
}

}  // namespace

std::string DetailBooster::InstockContent() const { return LocalizedOr(instockContentLocalize, instockContent); }

std::string DetailBooster::ContentWatchAdBtn() const {
  return LocalizedOr(contentWatchAdBtnLocalize, contentWatchAdBtn);
}

void DetailBooster::OnEnable() { amountIF->SetText(std::to_string(minValue)); }

// The handle is emptied as well as stopped, so the next UpdateAdsBtnUI finds nothing running and
// may start a new countdown.
void DetailBooster::OnDisable() {
  cdToMidNight.Stop();
  cdToMidNight = {};
}

// A booster without a product entry leaves the panel as it was, curDefine included. Otherwise
// curDefine must be set before the refresh calls at the end, because the price and the ad button
// are worked out from it.
void DetailBooster::LoadDetail(BoosterDefine define) {
  const BoosterProductConfigData* product = Product(define);
  if (!product) return;
  curDefine = define;
  detailIconImg->SetSprite(product->avatarSprite);
  nameBoosterTxt->SetText(product->NameDisplay());
  descriptionBoosterTxt->SetText(product->Description());

  bool isOpen = false;
  // AmountBooster also fills isOpen, which decides the lock, the buy button and the grey pictures
  // below.
  const int amount = UserSaveData::Ins()->inventory.AmountBooster(define, isOpen);
  lockObj->SetActive(!isOpen);
  if (btnBuy) btnBuy->SetInteractable(isOpen);
  for (const Ref<ui::Image>& image : {detailIconImg, bgImg, btnBuyImg}) image->grey = !isOpen;
  const std::string& background = Database::globalConfig()->defaultBgBook;
  if (!background.empty()) bgImg->SetSprite(background);
  ShowInstock(amount);
  UpdatePriceColor();
  UpdateAdsBtnUI();
}

void DetailBooster::ShowInstock(int amount) const {
  instockTxt->SetText(fmt::format("{} {}", InstockContent(), StringExt::ToStringEnUs(amount)));
}

// The sum is made in 64 bits, so a large typed number plus the step can't overflow before the
// clamp. With the default limits, 9995 and a step of 10 give 10005, which becomes 9999; a field
// without a number restarts at minValue.
void DetailBooster::IncreaseAmountIF(int step) {
  const std::optional<int> amount = ParseAmount(amountIF->GetText());
  const std::int64_t stepped = amount ? std::int64_t{*amount} + step : minValue;
  amountIF->SetText(std::to_string(std::clamp<std::int64_t>(stepped, minValue, maxValue)));
  UpdatePriceColor();
}

void DetailBooster::ValidateAmountIF() {
  const std::optional<int> amount = ParseAmount(amountIF->GetText());
  amountIF->SetText(std::to_string(amount ? std::clamp(*amount, minValue, maxValue) : minValue));
  UpdatePriceColor();
}

// An amount of "3" at a price of 200 gives 600, and "-5" gives -1000. "abc" gives -1 and sets
// amount to 0. The product is 64-bit because amount times price may exceed int.
std::int64_t DetailBooster::GetTotalPriceBooster(int& amount) const {
  const std::optional<int> typed = ParseAmount(amountIF->GetText());
  amount = typed.value_or(0);
  if (!typed) return -1;
  const BoosterProductConfigData* product = Product(curDefine);
  return std::int64_t{amount} * (product ? product->price : 0);
}

void DetailBooster::UpdatePriceColor() {
  int amount = 0;
  const std::int64_t total = GetTotalPriceBooster(amount);
  priceBoosterTxt->SetText(std::to_string(total));
  // Gold equal to the total still counts as enough, the same test that BuyBooster makes.
  const int gold = UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD);
  priceBoosterTxt->SetColor(gold < total ? cannotBuyColor : canBuyColor);
}

// A field that says -5 or "abc" must neither buy nor pay out: it is put right, and the player buys again.
void DetailBooster::BuyBooster() {
  UserSaveData& save = *UserSaveData::Ins();
  if (!save.inventory.GetBoosterStatus(curDefine)) return;
  int amount = 0;
  const std::int64_t total = GetTotalPriceBooster(amount);
  if (total < 0 || amount < minValue || amount > maxValue) return ValidateAmountIF();

  const int gold = save.currency.GetValueCurrency(CurrencyDefine::GOLD);
  if (total <= gold) {
    // The narrowing of total below can't lose anything: this branch has total <= gold, and gold is
    // an int. The start position and From are set before AddCurrency, so they are in place while
    // the gold is being taken.
    const int newAmount = save.inventory.AddBooster(curDefine, amount);
    Topbar::SetSpendGoldStartPosition((btnBuy ? btnBuy->GetObject() : GetObject()).Position2D());
    UserCurrency::From = "booster";
    save.currency.AddCurrency(CurrencyDefine::GOLD, -static_cast<int>(total), /*isRunAnim=*/true);
    ShowInstock(newAmount);
    UpdatePriceColor();
    onBuySuccess(curDefine);
    return;
  }

  // The dialog takes an int, so a larger total is capped: 9999 at a price of 300000 is 2999700000,
  // which is passed as 2147483647.
  const int needed = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
  const Ref<View> offer = DialogManager::Ins()->Show(UIViewId::Dialogs::OfferGoldDialog, {needed});
  // Gold may have changed while the offer was open, so the price is coloured again. The action
  // then removes itself, so a later hiding of that dialog doesn't call back into this panel.
  offer->onHideAction = {this, [this, offer] {
                           UpdatePriceColor();
                           if (offer) offer->onHideAction = nullptr;
                         }};
}

// Called only for the amount it fills in; the total is dropped. A field without a number is
// reported as 0.
void DetailBooster::BuyBoosterTracking(bool isInventory) {
  int amount = 0;
  GetTotalPriceBooster(amount);
  Database::Tracking(AnalyticsEventDefine::item_buy,
                     {isInventory ? kPlaceInventory : kPlaceShop, BoosterSkillFactory::GetNameAnalytic(curDefine),
                      amount, AnalyticsValues::Player()});
}

void DetailBooster::UpdateAdsBtnUI() {
  if (!btnAdsObj) return;
  const UserSaveData& save = *UserSaveData::Ins();
  const AdBooster& rules = Database::Ins()->remoteAdConfig.adBooster;
  // Whether the button is there at all depends on the remote list and the player's level; whether
  // it can be pressed is decided separately below.
  const bool isOffered = std::ranges::count(rules.adBoosterDefine, curDefine) > 0 && save.curLevel >= rules.levelStart;
  btnAdsObj->SetActive(isOffered);

  // With a limit of 3, two claims leave the day open and the third closes it. The count covers the
  // whole day, not just the booster on show.
  const bool isDayLeft = save.ads.TotalAdBoosterClaimed() < rules.totalBoosterGain;
  const bool isActive =
      save.ads.CanClaimAdsBooster(curDefine) && save.inventory.GetBoosterStatus(curDefine) && isDayLeft;
  btnAdsImg->grey = !isActive;
  iconAdsImg->grey = !isActive;
  btnAds->SetInteractable(isActive);
  for (const Ref<Object>& shine : {shiningBtnAdsObj, shiningBtnBuyObj}) {
    if (shine) shine->SetActive(isActive);
  }
  // Both events go out on each refresh that finds the offer active, so an extra call to this
  // method raises their counts.
  if (isActive) {
    Database::Tracking(AnalyticsEventDefine::rw_freebooster_show, AnalyticsValues::Player());
    Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
  }

  if (isDayLeft) {
    timeCdAds->SetText(ContentWatchAdBtn());
    return;
  }
  btnAds->SetInteractable(false);
  for (const Ref<Object>& shine : {shiningBtnAdsObj, shiningBtnBuyObj}) {
    if (shine) shine->SetActive(false);
  }
  // This runs for each booster the player looks at, so the check keeps a second countdown from
  // writing to the same text.
  if (!cdToMidNight.IsRunning()) cdToMidNight = StartRoutine(CountdownToMidnight());
}

// The day also ends when the date has turned, in case the last second was missed while the game slept.
Routine DetailBooster::CountdownToMidnight() {
  // The starting date is kept so that each pass can notice a new day even when the time left has
  // jumped back up to nearly 24 hours.
  const engine::DateTime day = engine::Calendar::ToLocal(DateTimeExt::UnixTimeStampLocalNow()).Date();
  for (;;) {
    const std::int64_t left = DateTimeExt::TimeLocalUntilMidnight();
    const bool isNewDay = engine::Calendar::ToLocal(DateTimeExt::UnixTimeStampLocalNow()).Date() != day;
    if (left <= 0 || isNewDay) break;
    timeCdAds->SetText(DateTimeExt::ToStringTime_H_M_S(left));
    co_await RealSeconds(1.f);
  }
  UserSaveData::Ins()->ads.ResetAllBoosterStatus();
  timeCdAds->SetText(ContentWatchAdBtn());
}

// The click is reported before the checks, so presses that find no video ready are counted too.
void DetailBooster::BuyBoosterAds() {
  Database::Tracking(AnalyticsEventDefine::rw_freebooster_click, AnalyticsValues::Player());
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  const auto ads = AdsManager::Instance();
  if (!ads || !ads->RewardVideoReady()) return AdsHandler::Ins()->ShowWatchAdFailed();
  if (!UserSaveData::Ins()->inventory.GetBoosterStatus(curDefine)) return;
  // The booster is copied when the button is pressed: the player may have another one on show by
  // the time the reward arrives.
  AdsHandler::Ins()->ShowRewardAds({this, [this, define = curDefine] { GrantFreeBooster(define); }}, {},
                                   AdsHandler::RewardAdsReason::None);
}

// The claim is recorded before UpdateAdsBtnUI, which reads the claim count to choose between the
// button and the countdown. The stock line changes only if the granted booster is still the one on
// show.
void DetailBooster::GrantFreeBooster(BoosterDefine define) {
  UserSaveData& save = *UserSaveData::Ins();
  const int amount = save.inventory.AddBooster(define, 1);
  save.ads.UpdateBoosterStatus(define, 1);
  if (define == curDefine) ShowInstock(amount);
  save.ForceSave();
  UpdateAdsBtnUI();
  onBuySuccess(define);
}

}  // namespace game
