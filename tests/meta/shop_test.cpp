/*
 * Drives the booster panel inside a running lobby and checks amounts, prices, gold and stock
 * against the save data. A test starts the lobby with a chosen level and gold, opens the shop
 * through scripted taps, and then works on the DetailBooster found in the scene, either by direct
 * calls or by more taps. Boosters that must be for sale are unlocked in the save before the shop
 * opens, and rule overrides go in between lobby and shop. Gold offers and free boosters also run
 * through a watched video and a movable clock.
 */
#include <functional>

#include "data/save/user_save_data.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/view/dialog_manager.h"
#include "meta/offers/offer_gold_dialog.h"
#include "meta/shop/detail_booster.h"
#include "meta/shop/shop_dialog.h"
#include "meta_fixture.h"

namespace game {
namespace {

class ShopTest : public MetaTest {
 protected:
  /// `rules` are changed once start-up has applied the remote ones.
  DetailBooster& OpenShop(int level = 3, int gold = 1000, const std::function<void(AdBooster&)>& rules = {}) {
    // The lobby has to run first: the rules are edited after its start-up and before the tap that
    // opens the panel.
    OpenLobby(level, gold);
    if (rules) rules(Rules().adBooster);
    // Waiting for a tappable Close button means the dialog is up before the panel is looked for in
    // the scene.
    Play("tap Shop\nuntil tappable ShopDialog/Close");
    return Find<DetailBooster>();
  }
  static int Owned(BoosterDefine define) { return Save().inventory.AmountBooster(define); }
  // Setting the text from code does not put it right by itself, so the validation is called by
  // hand. Tests that need the raw text call SetText alone.
  static void Type(DetailBooster& detail, const std::string& text) {
    detail.amountIF->SetText(text);
    detail.ValidateAmountIF();
  }
};

TEST_F(ShopTest, TheAmountIsAWholeNumberFromOneTo9999) {
  DetailBooster& detail = OpenShop();
  // 12000 is a number and is cut down to 9999, while 99999999999 does not fit a 32-bit int and
  // counts as no number at all, which gives 1.
  const std::pair<const char*, const char*> cases[]{{"0", "1"},        {"-5", "1"},          {"abc", "1"}, {"", "1"},
                                                    {"12000", "9999"}, {"99999999999", "1"}, {"37", "37"}};
  for (const auto& [typed, kept] : cases) {
    Type(detail, typed);
    EXPECT_EQ(detail.amountIF->GetText(), kept) << typed;
  }
  Type(detail, "9999");
  // Steps are held to the same range as typing: 9999 + 10 stays 9999, and below, 1 - 1 stays 1.
  detail.IncreaseAmountIF(10);
  EXPECT_EQ(detail.amountIF->GetText(), "9999");
  Type(detail, "1");
  detail.IncreaseAmountIF(-1);
  EXPECT_EQ(detail.amountIF->GetText(), "1");

  // Typed by the player, through the field's own limits.
  Play("tap ShopDialog/Amount\ntype \\b12000\\n");
  EXPECT_EQ(detail.amountIF->GetText(), "9999");
}

// The most the panel sells of the dearest booster: its price, in the shop and in the bag, stays whole on its button.
TEST_F(ShopTest, TheLargestPriceStaysOnItsButton) {
  // The gold is far above the largest total of 3799620, so the price is shown as one the player
  // can pay.
  OpenLobby(3, 987654321);
  for (const UIViewId::Dialogs dialog : {UIViewId::Dialogs::ShopDialog, UIViewId::Dialogs::AreaDialog}) {
    DialogManager::Ins()->Show(dialog);
    Play("wait 1");
    int checked = 0;
    for (const Ref<DetailBooster>& detail : engine::Scene::FindAll<DetailBooster>()) {
      // The search may also return panels that are not on screen. They have no bearing on the open
      // dialog and are skipped.
      if (!detail->GetObject().IsActiveInScene()) continue;
      ++checked;
      detail->LoadDetail(BoosterDefine::First_Fury);
      Type(*detail, "1");
      Play("wait 0.2");
      // The type size at amount 1 is the yardstick for both later comparisons. The wait before it
      // lets the new text be laid out.
      const float small = detail->priceBoosterTxt->Arranged().TypeSize();
      Type(*detail, "9999");
      Play("wait 0.2");
      const Rect button = ui::RectOf(detail->btnBuy->GetObject()).ScreenRect();
      // The siblings of the price are measured along with the price itself, so whatever shares its
      // row must stay on the button too. With upright rectangles, having both the min and the max
      // corner inside means the whole part is inside.
      for (engine::Object* part : detail->priceBoosterTxt->GetObject().Parent()->Children()) {
        const Rect shown = ui::RectOf(*part).ScreenRect();
        EXPECT_TRUE(button.Contains(shown.min) && button.Contains(shown.max))
            << part->Name() << " in " << static_cast<int>(dialog);
      }
      // 9999 pieces at 380 each make 3799620. Together with the two checks below, this says the
      // long price shrinks to fit and is neither cut nor wrapped.
      EXPECT_EQ(detail->priceBoosterTxt->PlainText(), "3799620");
      EXPECT_EQ(detail->priceBoosterTxt->Arranged().LineCount(), 1);
      EXPECT_LT(detail->priceBoosterTxt->Arranged().TypeSize(), small);
      // A small price afterwards is as large as before.
      Type(*detail, "1");
      Play("wait 0.2");
      EXPECT_EQ(detail->priceBoosterTxt->Arranged().TypeSize(), small);
    }
    // Without this count the test would pass when no active panel was found and nothing was
    // measured.
    EXPECT_EQ(checked, 1) << static_cast<int>(dialog);
    // The dialog goes away before the next one is shown, or the next pass would count two active
    // panels.
    DialogManager::Ins()->Hide(dialog);
    Play("wait 1");
  }
}

TEST_F(ShopTest, ABadAmountNeitherBuysNorPays) {
  Save().inventory.OpenBooster(BoosterDefine::Speed_Boost);
  DetailBooster& detail = OpenShop();
  detail.LoadDetail(BoosterDefine::Speed_Boost);
  const int owned = Owned(BoosterDefine::Speed_Boost);
  // -2147483648 is the smallest 32-bit int, whose negation does not fit the type. 12000 is cut to
  // 9999, a total far beyond the 1000 gold.
  for (const char* typed : {"-5", "abc", "-2147483648", "0", "12000"}) {
    // The text is deliberately not validated here, so BuyBooster meets it raw. Once it is put
    // right to 1, a single booster at 120 would be affordable, so unchanged gold shows that the
    // call which corrects the text does not also buy.
    detail.amountIF->SetText(typed);
    detail.BuyBooster();
    EXPECT_EQ(Gold(), 1000) << typed;
    EXPECT_EQ(Owned(BoosterDefine::Speed_Boost), owned) << typed;
    EXPECT_THAT(detail.amountIF->GetText(), testing::AnyOf("1", "9999")) << typed << " is put right";
  }
}

TEST_F(ShopTest, AnExactBalanceBuysAndATotalBeyondItOffersGold) {
  Save().inventory.OpenBooster(BoosterDefine::Speed_Boost);
  // Three boosters at 120 cost 360, exactly the gold given, so the comparison of balance and price
  // must accept equality.
  DetailBooster& detail = OpenShop(3, 360);
  detail.LoadDetail(BoosterDefine::Speed_Boost);
  Type(detail, "3");
  EXPECT_EQ(detail.priceBoosterTxt->GetText(), "360");
  EXPECT_EQ(detail.priceBoosterTxt->GetColor(), detail.canBuyColor);
  Play("tap BuyButton\nwait 0.2");
  EXPECT_EQ(Gold(), 0);
  // Three were bought on top of the one held before.
  EXPECT_EQ(Owned(BoosterDefine::Speed_Boost), 4);
  // The panel stays open after the purchase, so its price has to be coloured again for the new
  // balance of 0.
  EXPECT_EQ(detail.priceBoosterTxt->GetColor(), detail.cannotBuyColor);
  EXPECT_EQ(Sent("item_buy"), 1);

  Play("tap BuyButton\nuntil OfferGoldDialog");
  EXPECT_EQ(Owned(BoosterDefine::Speed_Boost), 4);
  EXPECT_EQ(Sent("item_buy"), 2) << "sent whatever the outcome";

  // The totals of large amounts do not wrap around.
  Type(detail, "9999");
  int amount = 0;
  // Loading another booster keeps the typed amount, so the total is 9999 × 300 = 2999700.
  detail.LoadDetail(BoosterDefine::Extra_Life);
  EXPECT_EQ(detail.GetTotalPriceBooster(amount), std::int64_t{9999} * 300);
}

TEST_F(ShopTest, TheGoldOfferPaysWhatItShowsThoughTheRulesChangeUnderIt) {
  Save().inventory.OpenBooster(BoosterDefine::Speed_Boost);
  // 10 gold do not pay for even one booster at 120, so the tap on the buy button leads to the
  // offer.
  DetailBooster& detail = OpenShop(3, 10);
  detail.LoadDetail(BoosterDefine::Speed_Boost);
  Play("tap BuyButton\nuntil tappable OfferGoldDialog/Watch");
  const int shown = Rules().adGold;
  // The reward must differ from the 3 set below, or the final balance could not tell the shown
  // value from the changed one.
  ASSERT_GT(shown, 3);
  EXPECT_EQ(Find<OfferGoldDialog>().adGoldTxt->GetText(), std::to_string(shown));
  Rules().adGold = 3;  // a new fetch while the offer is up
  Play("tap OfferGoldDialog/Watch");
  WatchVideo();
  EXPECT_EQ(Gold(), 10 + shown);
}

TEST_F(ShopTest, AfterTheClockWasSetBackTheGoldOfferWaitsNoLongerThanItsCooldown) {
  Save().inventory.OpenBooster(BoosterDefine::Speed_Boost);
  DetailBooster& detail = OpenShop(3, 10);
  detail.LoadDetail(BoosterDefine::Speed_Boost);
  Play("tap BuyButton\nuntil tappable OfferGoldDialog/Watch\ntap OfferGoldDialog/Watch");
  WatchVideo();
  Play("until gone OfferGoldDialog");
  // Brings the balance back to exactly 10 whatever the video paid: with a reward of 50 this adds
  // 10 - 60 = -50. The player is short of gold again, so the buy button asks for the offer once
  // more.
  Save().currency.AddCurrency(CurrencyDefine::GOLD, 10 - Gold(), false);

  // One day back puts the last video 86400 seconds in the future. Taken at face value, the wait
  // would be that day plus the cooldown.
  Play("clock -86400\ntap BuyButton\nwait 1");
  EXPECT_FALSE(Shows("OfferGoldDialog/Watch")) << "a cooldown starts from the moment the clock is found behind";
  // One second more than the cooldown, counted from the tap above, which is the moment the clock
  // was found behind.
  Play(fmt::format("wait {}\ntap BuyButton", Rules().timeBetween2AdGold + 1));
  Play("until tappable OfferGoldDialog/Watch");
}

TEST_F(ShopTest, ALockedBoosterCannotBeBought) {
  DetailBooster& detail = OpenShop();
  // Unlike the other purchase tests, nothing has unlocked this booster in the save.
  detail.LoadDetail(BoosterDefine::First_Fury);
  EXPECT_TRUE(detail.lockObj->IsActive());
  EXPECT_FALSE(detail.btnBuy->IsInteractable());
  // A direct call goes past the disabled button, so BuyBooster has to check the lock itself.
  detail.BuyBooster();
  EXPECT_EQ(Owned(BoosterDefine::First_Fury), 0);
  EXPECT_EQ(Gold(), 1000);
}

TEST_F(ShopTest, FreeBoostersStopAtTheDailyLimitsUntilMidnight) {
  // With the kinds on offer unlocked, the state of the ad button depends on the daily limits and
  // not on a lock.
  for (const BoosterDefine each : Database::adConfig()->adBooster.adBoosterDefine) Save().inventory.OpenBooster(each);
  DetailBooster& detail = OpenShop(4, 1000, [](AdBooster& rules) {
    // Two per kind and three in all: two Speed_Boost reach the first limit, and one Stun then
    // reaches the second.
    rules.maxTypeBoosterGain = 2;
    rules.totalBoosterGain = 3;
  });
  detail.LoadDetail(BoosterDefine::Speed_Boost);
  const int owned = Owned(BoosterDefine::Speed_Boost);

  for (int i = 0; i < 2; ++i) {
    Play("tap FreeBooster/Watch");
    WatchVideo();
  }
  EXPECT_EQ(Owned(BoosterDefine::Speed_Boost), owned + 2);
  EXPECT_FALSE(detail.btnAds->IsInteractable()) << "this kind has had its two";
  detail.LoadDetail(BoosterDefine::Stun);
  EXPECT_TRUE(detail.btnAds->IsInteractable()) << "other kinds go on";
  Play("tap FreeBooster/Watch");
  WatchVideo();
  EXPECT_EQ(Save().ads.TotalAdBoosterClaimed(), 3);

  detail.LoadDetail(BoosterDefine::Loony_Lure);
  EXPECT_FALSE(detail.btnAds->IsInteractable()) << "the day's total is used up, even for a kind never claimed";
  EXPECT_NE(detail.timeCdAds->GetText(), detail.ContentWatchAdBtn()) << "it counts down to midnight";

  // The game sleeps past midnight: the countdown misses its last second, and the date tells.
  Play("focus off\nclock +43200\nfocus on\nwait 1.5");
  EXPECT_EQ(Save().ads.TotalAdBoosterClaimed(), 0);
  EXPECT_EQ(detail.timeCdAds->GetText(), detail.ContentWatchAdBtn());
}

TEST_F(ShopTest, EachOpenerOpensItsTab) {
  OpenLobby();
  Play("tap MoreGold\nuntil tappable Buttons/Watch");
  EXPECT_FALSE(Shows("BuyButton")) << "the top bar's gold button opens the treasure";
  // The shop must be gone before the second button is tapped, so that the tab comes from the
  // opener and not from what was showing before.
  Play("tap ShopDialog/Close\nuntil gone ShopDialog\ntap Shop\nuntil BuyButton");
  EXPECT_FALSE(Shows("Buttons/Watch")) << "the lobby's button opens the boosters";
}

}  // namespace
}  // namespace game
