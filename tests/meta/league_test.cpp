#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/view/view_manager.h"
#include "lobby/lobby_controller.h"
#include "lobby/topbar/topbar.h"
#include "meta/league/leaderboard_dialog.h"
#include "meta/league/leaderboard_enhance_scroller.h"
#include "meta/league/leaderboard_rank_up_controller.h"
#include "meta/league/leaderboard_scroller_controller.h"
#include "meta/league/leaderboard_scroller_item.h"
#include "meta/league/league_dialog.h"
#include "meta/league/league_ui_data.h"
#include "meta/league/new_league_dialog.h"
#include "meta_fixture.h"

namespace game {
namespace {

class LeagueTest : public MetaTest {
 protected:
  /// A fresh board of that league, on which the player has `starfish`.
  void Join(LeagueTier tier, int starfish) {
    Save().userInfo.starfishCollected = starfish;
    League().userLeagueTier = tier;
    League().GetNewLeaderboardData();
  }
  /// As after a level: the lobby shows again, and runs its pop-up chain.
  void ReturnToLobby() {
    ViewManager::Ins()->Show(UIViewId::Views::EmptyView);
    Play("wait 0.5");
    (*LobbyController::Ins)->LoadLobbyView();
  }
  /// Back in the lobby from a level that lifted the player from the foot of a fresh Bronze board to second place.
  void ReturnSecondBehindTheLeader() {
    OpenLobby();
    Join(LeagueTier::Bronze, 0);
    Save().userInfo.starfishCollected = 29;
    ReturnToLobby();
  }
  static std::string LobbyCrest() { return Find<UILeagueButtonInLobby>().leagueIcon->GetSprite().Name(); }
};

TEST_F(LeagueTest, TheLeaderOfPlatinumIsPromotedToAFreshChampionBoard) {
  OpenLobby();
  Join(LeagueTier::Platinum, 300);
  Save().userInfo.starfishCollected = 400;  // past the leader
  ReturnToLobby();

  Play("until LeagueDialog\nuntil tappable LeagueDialog/Continue");
  EXPECT_EQ(League().userLeagueData.rank, 1);
  EXPECT_EQ(Sent("rank_increase"), 1);
  EXPECT_EQ(LastSent("rank_increase")["tier"], "Platinum") << "a tier is sent by its name";
  EXPECT_FALSE(Save().isShowLeague);
  Play("tap LeagueDialog/Continue\nuntil NewLeagueDialog\nwait 2.5");
  EXPECT_EQ(League().userLeagueTier, LeagueTier::Champion);
  EXPECT_EQ(LobbyCrest(), "meta/league_champion") << "the lobby's crest follows at once";
  EXPECT_EQ(Sent("league_increase"), 1);
  EXPECT_EQ(LastSent("league_increase")["tier"], "Champion");
  EXPECT_FALSE(Save().isShowNewLeague);
  Play("tap NewLeagueDialog/Continue\nuntil gone NewLeagueDialog");

  Play("restart\nuntil tappable Shop");
  EXPECT_EQ(League().userLeagueTier, LeagueTier::Champion);
  EXPECT_FALSE(Save().isShowNewLeague);
}

TEST_F(LeagueTest, StarfishWithoutAClimbAreCountedAndThenContinue) {
  OpenLobby();
  Join(LeagueTier::Bronze, 0);
  const int rank = League().userLeagueData.rank;
  Save().userInfo.starfishCollected = 0;
  for (auto& row : League().leaderboardData) {
    if (row.isMainUser) continue;
    row.score = std::max(row.score, 5);  // nobody is passed with 1
  }
  Save().userInfo.starfishCollected = 1;
  ReturnToLobby();
  Play("until LeagueDialog\nuntil tappable LeagueDialog/Continue");
  EXPECT_EQ(League().userLeagueData.rank, rank);
  EXPECT_EQ(Sent("rank_increase"), 0);
  EXPECT_FALSE(Save().isShowNewLeague);
  Play("tap LeagueDialog/Continue\nuntil gone LeagueDialog");
  EXPECT_FALSE(Shows("NewLeagueDialog"));

  // The same again, skipped during the count: the continue button at once, and the top bar still goes behind.
  Save().userInfo.starfishCollected = 2;
  ReturnToLobby();
  Play("until tappable LeagueDialog/Skip\nwait 0.3\ntap LeagueDialog/Skip\nwait 0.1");
  EXPECT_TRUE(Find<LeagueDialog>().continueButtonObj->IsActive());
  Play("wait 6");
  EXPECT_EQ(Topbar::Ins()->canvas->sorting.order, -1) << "behind the board, as after a count that ran to its end";
  Play("tap LeagueDialog/Continue\nuntil gone LeagueDialog");
}

TEST_F(LeagueTest, ThePercentagesAreTruncated) {
  OpenLobby();
  auto& leagues = Database::leaderboardConfig()->data;
  for (auto& league : leagues) league.totalPlayer = 75;
  leagues[0].totalPlayer = 700;  // 300 in the leagues above Bronze, 1,000 in all
  League().userLeagueTier = LeagueTier::Bronze;
  League().userLeagueData.rank = 5;

  Play("tap League\nuntil LeaderboardDialog\nwait 1.5");
  EXPECT_EQ(Find<LeaderboardDialog>().topPercentText->GetText(),
            FillPercentD(engine::Strings::Get("league.top_percent"), 30));
  EXPECT_EQ(Sent("league_open"), 1);
  EXPECT_EQ(LastSent("league_open")["tier"], "Bronze");
}

// One starfish short, in each language chosen in the settings between two openings of the board: the count reads
// right whatever it is, with no noun that would have to agree with it.
TEST_F(LeagueTest, TheStarfishStillNeededReadRightInEachLanguage) {
  OpenLobby();
  Join(LeagueTier::Bronze, 29);
  const auto condition = [this] {
    Play("tap League\nuntil tappable LeaderboardDialog/Close\nwait 0.5");
    std::string shown = Find<LeaderboardDialog>().conditionText->GetText();
    Play("tap LeaderboardDialog/Close\nuntil gone LeaderboardDialog");
    return shown;
  };
  EXPECT_EQ(condition(), "Collect 1 more starfish to move up");
  for (const auto& [language, expected] :
       {std::pair{1, "Estrellas de mar para subir: 1"}, std::pair{2, "Seesterne bis zum Aufstieg: 1"},
        std::pair{0, "Collect 1 more starfish to move up"}}) {
    Play(
        fmt::format("tap Settings\nuntil tappable SettingDialog/Close\ntap SettingDialog/Language{}\n"
                    "tap SettingDialog/Close\nuntil gone SettingDialog",
                    language));
    EXPECT_EQ(condition(), expected) << "language " << language;
  }
}

TEST_F(LeagueTest, TheLaddersNamesShareTheSizeOfTheOneThatShrankMost) {
  OpenLobby();
  const auto sizes = [this] {
    Play("tap League\nuntil tappable LeaderboardDialog/Close\nwait 0.5");
    std::vector<float> each;
    for (const Ref<UILeagueItem>& rung : Find<LeaderboardDialog>().leagueItems) {
      each.push_back(rung->leagueName->Arranged().TypeSize());
    }
    Play("tap LeaderboardDialog/Close\nuntil gone LeaderboardDialog");
    return each;
  };
  const std::vector<float> first = sizes();
  ASSERT_EQ(first.size(), 5u);
  for (const float size : first) EXPECT_FLOAT_EQ(size, first.front());
  // Opened again, the names start over from the size they were built with rather than shrink further.
  EXPECT_EQ(sizes(), first);
}

// A long career in the top league: the player's score, however long, stays whole and inside its box, both in the
// board and in the row below it.
TEST_F(LeagueTest, ALongCareersScoreStaysInsideItsBox) {
  OpenLobby();
  for (const int starfish : {999, 123456, 1234567, 123456789}) {
    Join(LeagueTier::Champion, starfish);
    Play("tap League\nuntil tappable LeaderboardDialog/Close\nwait 1.5");
    int checked = 0;
    for (const Ref<LeaderboardScrollerItem>& row : engine::Scene::FindAll<LeaderboardScrollerItem>()) {
      if (!row->GetObject().IsActiveInScene() || !row->data.isMainUser) continue;
      ++checked;
      const Rect box = ui::RectOf(row->tailPart->GetObject()).ScreenRect();
      const Rect score = ui::RectOf(*row->scoreTxt->GetObject().Parent()).ScreenRect();
      EXPECT_TRUE(box.Contains(score.min) && box.Contains(score.max)) << starfish;
      EXPECT_EQ(row->scoreTxt->PlainText(), std::to_string(starfish));
      EXPECT_EQ(row->scoreTxt->Arranged().LineCount(), 1) << starfish;
    }
    EXPECT_EQ(checked, 2) << "the player's row on the board and below it";
    Play("tap LeaderboardDialog/Close\nuntil gone LeaderboardDialog");
  }
}

TEST_F(LeagueTest, ThePlainBoardSourceAnswersTenEmptyRowsOfTheRowDesign) {
  OpenLobby();
  Play("tap League\nuntil LeaderboardDialog\nwait 1.5");
  auto& plain = Find<LeaderboardEnhanceScroller>();
  auto& list = *plain.GetObject().Get<ui::RecyclingList>();
  EXPECT_GT(plain.cellViewHeight, 0.f);

  list.SetSource(plain);
  list.Reload();
  EXPECT_EQ(plain.GetNumberOfCells(), LeaderboardEnhanceScroller::kRows);
  ASSERT_TRUE(list.CellAt(0));
  EXPECT_TRUE(list.CellAt(0)->Get<LeaderboardScrollerItem>());
  EXPECT_EQ(ui::RectOf(*list.CellAt(0)).Size().y, plain.cellViewHeight);
}

TEST_F(LeagueTest, SkippingHurriesEachPhaseOnce) {
  ReturnSecondBehindTheLeader();
  Play("until tappable LeagueDialog/Skip\nwait 0.2");
  auto& dialog = Find<LeagueDialog>();
  Play("tap LeagueDialog/Skip\nwait 0.1");
  EXPECT_EQ(dialog.userLeagueCurrentInfo_Skip_CanvasGroup->Alpha(), 1.f) << "the final row at once";
  // As the count would have ended: the new starfish in the old place, from which the board then climbs.
  const int oldRank = dialog.leaderboardUI->oldUserDataWithOldScore.rank;
  ASSERT_GT(oldRank, 2);
  EXPECT_EQ(dialog.userLeagueCurrentInfo_Skip->rankTxt->GetText(), std::to_string(oldRank));
  EXPECT_EQ(dialog.userLeagueCurrentInfo_Skip->scoreTxt->GetText(), "29");
  EXPECT_FALSE(dialog.continueButtonObj->IsActive()) << "the climb is still to come";
  Play("wait 1.5\ntap LeagueDialog/Skip\nwait 0.1");
  EXPECT_EQ(dialog.leaderboardUI_Skip_CanvasGroup->Alpha(), 1.f);
  EXPECT_EQ(dialog.leaderboardUI_CanvasGroup->Alpha(), 0.f);
  EXPECT_TRUE(dialog.continueButtonObj->IsActive());
  EXPECT_EQ(League().userLeagueData.rank, 2);
  dialog.SkipAnim();  // the continue button stands over the skip control now
  Play("wait 0.5");
  EXPECT_EQ(dialog.leaderboardUI_Skip_CanvasGroup->Alpha(), 1.f) << "a third skip changes nothing";
  Play("tap LeagueDialog/Continue\nuntil gone LeagueDialog");
  EXPECT_FALSE(Shows("NewLeagueDialog")) << "second place promotes nobody";
}

TEST_F(LeagueTest, TheClimbingBoardFadesInWithThePlayerStillInTheOldPlace) {
  ReturnSecondBehindTheLeader();
  Play("until LeagueDialog");
  auto& dialog = Find<LeagueDialog>();
  const ui::CanvasGroup& board = *dialog.leaderboardUI_CanvasGroup;
  for (int frame = 0; frame < 600 && board.Alpha() == 0.f; ++frame) Play("wait 0.017");
  ASSERT_GT(board.Alpha(), 0.f);
  ASSERT_LT(board.Alpha(), 1.f) << "caught while it fades in";
  const LeaderboardScrollerController& rows = *dialog.leaderboardUI->scroller;
  EXPECT_TRUE(rows.cloneScrollItem->GetObject().IsActive()) << "the lifted row stands at the old rank";
  EXPECT_TRUE(rows.isHideUserCell) << "and its row at the new rank waits for it";
  Play("until tappable LeagueDialog/Continue\ntap LeagueDialog/Continue\nuntil gone LeagueDialog");
}

}  // namespace
}  // namespace game
