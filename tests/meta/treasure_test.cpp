/*
 * Plays the track of rewarded videos in the treasure tab and compares gold, the stored count and
 * the labels. A watched video pays adReward and moves the count on; at `quantity` the watch button
 * gives way to a claim of bigReward, after which the count returns to zero. A delay between videos
 * is shown as a countdown. The rules are replaced after the lobby starts and before the tab opens,
 * and the tests then move time with waits and clock jumps.
 */
#include "engine/ui/slider.h"
#include "meta/treasure/ad_quantity_item.h"
#include "meta_fixture.h"

namespace game {
namespace {

class TreasureTest : public MetaTest {
 protected:
  /// The rules are set once start-up has applied the remote ones.
  AdQuantityItem& OpenTreasure(const AdQuantity& rules) {
    // With no gold at the start, the balance is exactly what the track has paid.
    OpenLobby(3, 0);
    Rules().adQuantity = rules;
    Play("tap MoreGold\nuntil Buttons/Watch");
    return Find<AdQuantityItem>();
  }
  void Watch() {
    // Waits out a running cooldown, since the button is not tappable before its end.
    Play("until tappable Buttons/Watch\ntap Buttons/Watch");
    WatchVideo();
  }
};

TEST_F(TreasureTest, AFullTrackIsClaimedOnceAndStartsAgain) {
  AdQuantityItem& treasure = OpenTreasure({.bigReward = 400, .adReward = 60, .adDelay = 0, .quantity = 2});
  Watch();
  EXPECT_EQ(Gold(), 60);
  EXPECT_TRUE(treasure.watchAdBtn->IsInteractable()) << "no cooldown";
  Watch();
  EXPECT_EQ(Save().ads.adQuantity, 2);
  EXPECT_FALSE(Shows("Buttons/Watch"));

  Play("tap Buttons/Claim\nuntil tappable TapToContinue");
  EXPECT_EQ(Gold(), 120 + 400);
  // Called directly while the reward screen is still up, past the button that is used once. The
  // balance must stay at 2 × 60 + 400 = 520.
  treasure.BigRewardHandle();
  EXPECT_EQ(Gold(), 520) << "a second call pays nothing";
  Play("tap TapToContinue\nwait 1.2");
  EXPECT_EQ(Save().ads.adQuantity, 0);
  EXPECT_TRUE(Shows("Buttons/Watch"));
  EXPECT_EQ(treasure.progressSliderTxt->GetText(), "0 / 2");

  // After a restart the balance comes from the stored save, so the reward must have been written
  // there.
  Play("restart\nuntil tappable Shop");
  EXPECT_EQ(Gold(), 520) << "paid for good";
}

TEST_F(TreasureTest, TheChestShowsTheBigRewardOfTheRulesInForce) {
  OpenTreasure({.bigReward = 400, .adReward = 60, .adDelay = 0, .quantity = 1});
  // The tab has already been opened with 400. Both the payment and the text on the chest must
  // follow the 700 when it opens again.
  Rules().adQuantity.bigReward = 700;  // the rules change while the shop is kept
  Play("tap ShopDialog/Close\nwait 1\ntap MoreGold\nuntil Buttons/Watch");
  Watch();
  Play("tap Buttons/Claim\nuntil tappable TapToContinue");
  EXPECT_EQ(Gold(), 60 + 700);
  EXPECT_EQ(playtest::Driver::TextOf("TreasureShow/Reward"), "700");
}

TEST_F(TreasureTest, TheCooldownRunsFromTheLastAdAcrossOpenings) {
  AdQuantityItem& treasure = OpenTreasure({.bigReward = 400, .adReward = 60, .adDelay = 60, .quantity = 5});
  Watch();
  EXPECT_FALSE(treasure.watchAdBtn->IsInteractable());
  Play("wait 20\ntap ShopDialog/Close\nwait 1\ntap MoreGold\nuntil Buttons/Watch\nwait 0.5");
  // About 21.5 of the 60 seconds have passed. A countdown started anew by the second opening would
  // stand near 01:00.
  EXPECT_THAT(treasure.watchAdContentTxt->GetText(), testing::AnyOf("00:39", "00:38", "00:40"));
  Play("wait 41");
  EXPECT_TRUE(treasure.watchAdBtn->IsInteractable());
  EXPECT_EQ(treasure.watchAdContentTxt->GetText(), treasure.ContentWatchAdBtn());
}

TEST_F(TreasureTest, AClockSetBackMakesNoCooldownLongerThanItsDelay) {
  // Set back before the shop opens again, or while its countdown runs.
  for (const bool isOpenAgain : {true, false}) {
    AdQuantityItem& treasure = OpenTreasure({.bigReward = 400, .adReward = 60, .adDelay = 60, .quantity = 5});
    Watch();
    if (isOpenAgain) Play("tap ShopDialog/Close\nuntil gone ShopDialog");
    // The last video now lies an hour ahead. Without a limit, 3600 + 60 seconds would remain
    // instead of at most 60.
    Play("clock -3600");
    if (isOpenAgain) Play("tap MoreGold\nuntil Buttons/Watch");
    Play("wait 2");
    EXPECT_THAT(treasure.watchAdContentTxt->GetText(), testing::AnyOf("01:00", "00:59", "00:58")) << isOpenAgain;
    Play("wait 60");
    EXPECT_TRUE(treasure.watchAdBtn->IsInteractable()) << isOpenAgain;
    // Leaves the shop closed for the second pass, which opens the lobby and the treasure from the
    // start.
    Play("tap ShopDialog/Close\nuntil gone ShopDialog");
  }
}

TEST_F(TreasureTest, ATrackOfNoAdsIsEmptyAndPaysNothing) {
  // With no videos to watch, a count of 0 equals the quantity, yet the track must not pass for a
  // full one. The progress is also 0 of 0, a division that has no value, and must show as an empty
  // slider.
  AdQuantityItem& treasure = OpenTreasure({.bigReward = 400, .adReward = 60, .adDelay = 0, .quantity = 0});
  EXPECT_EQ(treasure.slider->Value(), 0.f);
  treasure.BigRewardHandle();
  EXPECT_EQ(Gold(), 0);
}

}  // namespace
}  // namespace game
