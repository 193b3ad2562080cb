#include "lobby/topbar/topbar.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/view/dialog_manager.h"
#include "lobby/strip/lobby_progress_level.h"
#include "lobby/widgets/collect_gold_anim.h"
#include "meta/meta_fixture.h"

namespace game {
namespace {

using Dialogs = UIViewId::Dialogs;

class TopbarTest : public MetaTest {
 protected:
  static bool InFront() { return Topbar::Ins()->canvas->sorting.layer == engine::SortingLayer::Dialog; }
  static void Show(Dialogs dialog) { DialogManager::Ins()->Show(dialog); }
  /// The coins of the flights that are under way.
  static int CoinsInFlight() {
    int coins = 0;
    for (const engine::Object* child : Topbar::Ins()->GetObject().Children()) {
      const auto flight = child->Get<CollectGoldAnim>();
      if (!flight || !child->IsActive()) continue;
      for (const auto& gold : flight->golds) coins += gold->GetObject().IsActive() ? 1 : 0;
    }
    return coins;
  }
  void Hide(Dialogs dialog) {
    DialogManager::Ins()->Hide(dialog);
    Play("wait 1");
  }
};

TEST_F(TopbarTest, TheCounterStaysUnderADialogUntilEveryDialogThatCoveredItHasClosed) {
  OpenLobby();
  ASSERT_TRUE(InFront());
  Show(Dialogs::SettingDialog);
  EXPECT_FALSE(InFront());
  Show(Dialogs::FishStoreDialog);
  Hide(Dialogs::FishStoreDialog);
  EXPECT_FALSE(InFront()) << "the settings are still open";
  Topbar::BringToFront();  // as the lobby does for its gold when its pop-ups are over
  EXPECT_FALSE(InFront());
  Hide(Dialogs::SettingDialog);
  EXPECT_TRUE(InFront());

  // The shop shows the gold that the player has.
  Show(Dialogs::ShopDialog);
  EXPECT_TRUE(InFront());
}

TEST_F(TopbarTest, AGainFliesACoinForEachFortyGoldAndTheCounterCountsUpAsTheyArrive) {
  OpenLobby();
  Topbar& bar = *Topbar::Ins();
  for (const auto [isStarfish, gain, coins] :
       {std::tuple(false, 1, 1), {false, 40, 1}, {false, 41, 2}, {false, 10000, 10}, {true, 3, 2}, {true, 30, 10}}) {
    if (isStarfish) {
      bar.PlayStarfishAnim(0, gain);
    } else {
      bar.PlayGoldAnim(0, gain);
    }
    EXPECT_EQ(CoinsInFlight(), coins) << gain << (isStarfish ? " starfish" : " gold");
    Play("wait 3");
    EXPECT_EQ(CoinsInFlight(), 0);
  }

  // Nothing flies for nothing, or for a spending.
  bar.PlayGoldAnim(1000, 0);
  bar.PlayGoldAnim(1000, -50);
  EXPECT_EQ(CoinsInFlight(), 0);

  // 100 gold in three coins of 33, 33 and 34; the counter ends on the balance.
  bar.PlayGoldAnim(1000, 100);
  Play("wait 1.35");
  EXPECT_EQ(bar.updateTxt->GetText(), "1,033");
  Play("wait 0.1");
  EXPECT_EQ(bar.updateTxt->GetText(), "1,066");
  Play("wait 0.1");
  EXPECT_EQ(bar.updateTxt->GetText(), "1,000") << "the balance, once the last coin is in";
}

TEST_F(TopbarTest, ASpendingWhileCoinsFlyInDropsTheCountByThePriceAndItCountsUpToTheBalance) {
  OpenLobby();       // 1,000 gold
  Play("wait 0.5");  // the counter has started to follow the balance
  const Topbar& bar = *Topbar::Ins();
  const auto counted = [&bar] { return std::string(bar.updateTxt->GetText()); };
  Save().currency.AddCurrency(CurrencyDefine::GOLD, 100, /*isRunAnim=*/true);  // coins of 33, 33 and 34
  Play("wait 1.35");
  ASSERT_EQ(counted(), "1,033");
  Save().currency.AddCurrency(CurrencyDefine::GOLD, -150, /*isRunAnim=*/true);
  EXPECT_EQ(counted(), "883") << "what was counted, less the price";
  Play("wait 0.1");
  EXPECT_EQ(counted(), "916") << "never more than the player holds";
  Play("wait 0.1");
  EXPECT_EQ(counted(), "950");
  EXPECT_EQ(Gold(), 950);

  // Most of a gain spent before its first coin lands: the counter waits at zero.
  Play("wait 3");
  Save().currency.AddCurrency(CurrencyDefine::GOLD, -950, false);
  Save().currency.AddCurrency(CurrencyDefine::GOLD, 120, true);  // coins of 40
  Save().currency.AddCurrency(CurrencyDefine::GOLD, -100, true);
  EXPECT_EQ(counted(), "0");
  Play("wait 1.45");
  EXPECT_EQ(counted(), "0");
  Play("wait 0.1");
  EXPECT_EQ(counted(), "20");
}

// A balance at the top of its range takes in no more gold; its coins count up to it and stop there.
TEST_F(TopbarTest, CoinsThatWouldPassTheLargestBalanceCountUpToItAndStop) {
  OpenLobby(3, std::numeric_limits<int>::max() - 47);
  Play("wait 0.5");
  const Topbar& bar = *Topbar::Ins();
  Save().currency.AddCurrency(CurrencyDefine::GOLD, 100, /*isRunAnim=*/true);  // coins of 33, 33 and 34
  EXPECT_EQ(Gold(), std::numeric_limits<int>::max());
  Play("wait 1.35");
  EXPECT_EQ(bar.updateTxt->GetText(), "2,147,483,633");
  Play("wait 0.1");
  EXPECT_EQ(bar.updateTxt->GetText(), "2,147,483,647");
  Play("wait 0.1");
  EXPECT_EQ(bar.updateTxt->GetText(), "2,147,483,647");
}

class TopbarButtonTest : public TopbarTest, public testing::WithParamInterface<std::string> {};

TEST_P(TopbarButtonTest, TappedInTheFrameOfPlayItOpensNothingOverTheLevel) {
  OpenLobby();
  Play("until tappable " + GetParam());
  // Two thumbs, lifted in one frame: Play first.
  const auto play = playtest::Driver::FindTapPoint("LobbyView/Play");
  const auto button = playtest::Driver::FindTapPoint(GetParam());
  ASSERT_TRUE(play && button);
  engine::Input::PointerDown(1, *play);
  engine::Input::PointerDown(2, *button);
  engine::Input::PointerUp(1, *play);
  engine::Input::PointerUp(2, *button);
  Play("until scene Game\nwait 6");
  EXPECT_FALSE(Shows("ShopDialog"));
  EXPECT_FALSE(Shows("WorldMapDialog"));
  EXPECT_TRUE(playtest::Driver::IsTappable("PreBooster/Play"));
}

INSTANTIATE_TEST_SUITE_P(Bar, TopbarButtonTest, testing::Values("Topbar/MoreGold", "Topbar/WorldMap"),
                         [](const auto& info) { return info.param.substr(info.param.find('/') + 1); });

TEST_F(TopbarTest, TheChaptersGoOnCountingEachTimeTheLevelsComeRound) {
  OpenLobby();
  LobbyProgressLevel& strip = *Topbar::Ins()->progressLevel;
  // 60 levels in 7 chapters; the first round's last, the deep, holds levels 53 to 60.
  for (const auto [curLevel, curConfig, title] : {std::tuple(61, 1, "Chapter 8"),
                                                  {68, 8, "Chapter 8"},
                                                  {69, 9, "Chapter 9"},
                                                  {120, 60, "Chapter 14"},
                                                  {121, 1, "Chapter 15"},
                                                  {135, 15, "Chapter 16"}}) {
    Save().curLevel = curLevel;
    Save().curConfig = curConfig;
    EXPECT_EQ(strip.GetChapter(), title) << "level " << curLevel;
  }
}

// A numbered title keeps its number in the new language, where the label alone would say only "Chapter".
TEST_F(TopbarTest, ALanguageChosenInTheSettingsRewritesTheChapterTitleWithItsNumber) {
  OpenLobby();
  Play("wait 1");  // the strip is built once the lobby is in
  const ui::Text& title = *Topbar::Ins()->chapterTxt;
  ASSERT_EQ(title.GetText(), "Sunlit Lagoon");
  const auto choose = [this](int language) {
    Play(
        fmt::format("tap Settings\nuntil tappable SettingDialog/Close\ntap SettingDialog/Language{}\n"
                    "tap SettingDialog/Close\nuntil gone SettingDialog",
                    language));
  };
  choose(2);
  EXPECT_EQ(title.GetText(), "Sonnenlagune");

  Save().curLevel = 61;  // the levels have come round once
  Save().curConfig = 1;
  choose(1);
  EXPECT_EQ(title.GetText(), "Capítulo 8");
}

}  // namespace
}  // namespace game
