// A league promotion played through as a tester would: a level whose starfish put the player at the top of the
// board, the count and the climb in the lobby, then the promotion, with the calendar moved in between.

#include <fstream>

#include "meta/league/league_ui_data.h"
#include "meta_fixture.h"
#include "support/temp_folder.h"

namespace game {
namespace {

constexpr const char* kTester = "aaaabbbbccccddddeeeeffff00001111";

/// A data folder whose device is a tester's, so that the level offers its testers' buttons.
playtest::DriverOptions TesterOptions(const test::TempFolder& folder) {
  std::ofstream(folder.Path() / "device_id") << kTester;
  std::ofstream(folder.Path() / "tester.json") << R"({"testers": [")" << kTester << R"("]})";
  return {.dataDir = folder.Path(), .settingsFile = folder.Path() / "tester.json"};
}

struct TesterFolder {
  test::TempFolder folder;
};

class PromotionTest : private TesterFolder, public MetaTest {
 protected:
  PromotionTest() : MetaTest(TesterOptions(folder)) {}

  /// The pop-ups that a first win brings before the league's.
  void PassTheNews() {
    Play("until tappable NewCharacterDialog/Continue\ntap NewCharacterDialog/Continue");
    Play("until tappable SomethingNewDialog/Continue\ntap SomethingNewDialog/Continue");
  }
};

TEST_F(PromotionTest, StarfishFromALevelClimbTheBoardAndPromoteThePlayer) {
  Save().userInfo.starfishCollected = 12;
  Save().markCanShowTutFishBook = Save().markCanShowTutInventory = Save().markCanShowTutIngame = 2;
  Save().showedNewFishBook = Save().showedNewInventory = Save().showedNewDailyReward = true;
  Save().userDailyReward.markCanShowTutDailyReward = 2;
  OpenLobby(4);
  const int oldRank = League().userLeagueData.rank;
  ASSERT_GT(oldRank, 1);

  Play("clock +86400");
  Play("tap Play\nuntil tappable PreBooster/Play\ntap PreBooster/Play\nwait 3");
  Play("until tappable Tester/Starfish\ntap Tester/Starfish\ntap Tester/Win");
  Play("until tappable UIWin/Collect\ntap UIWin/Collect\nuntil tappable UIWin/Continue\ntap UIWin/Continue");
  PassTheNews();

  Play("until LeagueDialog\nuntil tappable LeagueDialog/Continue");
  EXPECT_EQ(League().userLeagueData.rank, 1);
  EXPECT_EQ(Sent("rank_increase"), 1);
  EXPECT_TRUE(Save().isShowNewLeague);
  Play("tap LeagueDialog/Continue\nuntil tappable NewLeagueDialog/Continue");
  EXPECT_EQ(League().userLeagueTier, LeagueTier::Silver);
  EXPECT_EQ(Sent("league_increase"), 1);
  Play("tap NewLeagueDialog/Continue\nuntil gone NewLeagueDialog");

  Play("focus off\nclock +86400\nrestart\nuntil scene Lobby\nwait 2");
  // The table is made again for the league that the score belongs in, which may be higher still.
  EXPECT_EQ(League().userLeagueTier, LeaderboardSaveData::IdentifyLeague(Save().userInfo.starfishCollected));
  EXPECT_GE(League().userLeagueTier, LeagueTier::Silver);
  EXPECT_FALSE(Save().isShowNewLeague);
  EXPECT_FALSE(Save().isShowAddStarfish);
  EXPECT_EQ(Find<UILeagueButtonInLobby>().leagueIcon->GetSprite().Name(),
            LeagueLook(League().userLeagueTier).iconSprite);
}

}  // namespace
}  // namespace game
