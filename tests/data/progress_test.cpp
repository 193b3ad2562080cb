/*
 * Checks player progress as the save records keep it: levels, gold, boosters, fish milestones,
 * collections, daily rewards and the league table. The tests shape the configs reached through
 * Database, change the records through Save() or Board(), and then read back fields, reported
 * events or stored text. The league tests share a second path: Board() installs its own two tiers
 * and then fetches the record, whose table depends on the score at the time it is made. The
 * starfish total therefore has to be set before the first Board() call when it is meant to decide
 * the league.
 */
#include <map>

#include "data/data_test.h"
#include "data/save/leaderboard_save_data.h"
#include "level/game_event.h"

namespace game {
namespace {

using namespace testing;
using enum BoosterDefine;
using Progress = DataTest;

TEST_F(Progress, PassingALevelSkipsGapsWrapsAndSaves) {
  // With configs 1, 2 and 5, passing level 2 moves the level number itself to 5, and passing 7
  // moves it to 10. Level 6 wraps round to config 1. The loop number in these rows equals curLevel
  // / 5, so it is already 1 while config 5 is still to be played.
  UseLevels({1, 2, 5});
  Database::levelConfig()->Find(2)->isHardMode = true;
  FrameConfigData& frame = Database::userProfileConfig()->frameData.back();
  frame.levelUnlocked = 1;
  Save().ads.isDoneHardLevel = false;

  struct Step {
    int curLevel, curConfig, loop;
    bool isDoneHardLevel;
  };
  for (const Step step : {Step{2, 2, 0, false}, {5, 5, 1, true}, {6, 1, 1, true}, {7, 2, 1, true}, {10, 5, 2, true}}) {
    // Set again before each pass, so the zero checked below shows that this very pass cleared the
    // streak.
    Save().ads.loseStreak = 3;
    Save().PassLevel();
    EXPECT_THAT(std::tuple(Save().curLevel, Save().curConfig, Save().LoopNumber(), Save().ads.isDoneHardLevel),
                FieldsAre(step.curLevel, step.curConfig, step.loop, step.isDoneHardLevel));
    EXPECT_EQ(Save().ads.loseStreak, 0);
  }
  EXPECT_THAT(Save().inventory.GetFrame(frame.id), NotNull());
  EXPECT_THAT(*File().Load(UserSaveData::kId), HasSubstr("\"curLevel\":10"));
}

TEST_F(Progress, GoldIsBookedReportedAndNeverOverdrawn) {
  Entity listener;
  std::vector<std::pair<int, int>> changes;
  GameEvent::OnUpdateCurrency->Add(&listener, [&](auto, bool, int from, int by) { changes.emplace_back(from, by); });
  UserCurrency& purse = Save().currency;
  // Shared by all currency changes and not passed to AddCurrency; it ends up as the "source" of
  // the reports below.
  UserCurrency::From = "level_win";
  // The balance runs 0, 50, 50, 50, 0: -51 would overdraw and is refused whole, without an event.
  // The change by 0 does reach the listener, yet produces neither a gold_earn nor a gold_use
  // report.
  for (const int change : {50, -51, 0, -50}) purse.AddCurrency(CurrencyDefine::GOLD, change, false);
  purse.AddCurrency(CurrencyDefine::NONE, 5, false);

  EXPECT_THAT(changes, ElementsAre(Pair(0, 50), Pair(50, 0), Pair(50, -50)));
  // Counts income and not the balance, so it stays at 50 after the gold is spent.
  EXPECT_EQ(Save().userInfo.goldCollected, 50);
  EXPECT_THAT(Sent("gold_earn"),
              ElementsAre(R"({"play_time":0,"level":1,"gold":50,"amount":50,"source":"level_win"})"));
  EXPECT_THAT(Sent("gold_use"), ElementsAre(R"({"play_time":0,"level":1,"gold":0,"amount":-50,"source":"level_win"})"));

  // The first call fills the empty purse to INT_MAX and the second would overflow an int; the sum
  // has to stop at the limit instead of turning negative.
  for (int i = 0; i < 2; ++i) purse.AddCurrencyWithoutTrigger(CurrencyDefine::GOLD, INT_MAX);
  EXPECT_EQ(purse.GetValueCurrency(CurrencyDefine::GOLD), INT_MAX);
  EXPECT_THAT(changes, SizeIs(3));
}

TEST_F(Progress, BoostersAreCountedAndSitInOneSlotAtMost) {
  UserInventory& inventory = Save().inventory;
  inventory.OpenBooster(Stun);
  inventory.OpenBooster(Stun);
  EXPECT_EQ(inventory.AmountBooster(Stun), 1);
  // The amount goes from 1 to 0 and not to -4, and the call returns the new amount.
  EXPECT_EQ(inventory.AddBooster(Stun, -5), 0);

  inventory.ValidateEquipBooster(0, Stun);
  inventory.ValidateEquipBooster(1, Shrink);
  // Stun already sits in slot 0, so equipping it in slot 2 has to empty slot 0. The repeat that
  // follows must leave it in place and not take it for a duplicate to remove.
  inventory.ValidateEquipBooster(2, Stun);
  inventory.ValidateEquipBooster(2, Stun);
  EXPECT_THAT(inventory.equipBooster, ElementsAre(None, Shrink, Stun));
  inventory.ValidateEquipBooster(1, None);
  EXPECT_THAT(inventory.equipBooster, ElementsAre(None, None, Stun));
  // Five calls leave three reports. The reported slot is the index plus one, and clearing slot 1
  // adds nothing after the report for Stun.
  EXPECT_THAT(Sent("inventory_equip"), ElementsAre(_, _, StartsWith(R"({"booster":"flash_bomb","slot":3,)")));
}

TEST_F(Progress, MilestonesAreClaimedOnceInOrderAndOnlyWhenReached) {
  AchievementConfigData& achievement = Database::achievementConfig()->data.front();
  achievement.milestones = {{.score = 10}, {.score = 20}, {.score = 30}};
  const std::string& fish = achievement.NameFish();
  UserInventory& inventory = Save().inventory;
  EXPECT_FALSE(inventory.ClaimMilestone(fish, 1));

  // Milestone scores add up along the list: 35 covers 10 and 10 + 20 = 30 but not 10 + 20 + 30 =
  // 60. That is why the third claim fails although 35 is above 30.
  inventory.UpdateFishAchivement(fish, 35);
  EXPECT_FALSE(inventory.ClaimMilestone(fish, 2));
  EXPECT_TRUE(inventory.ClaimMilestone(fish, 1));
  EXPECT_FALSE(inventory.ClaimMilestone(fish, 1));
  // Dirty means that a claim is waiting: milestone 2 is within reach here, and once it is taken
  // nothing more is.
  EXPECT_TRUE(inventory.AchievementsIsDirty());
  EXPECT_TRUE(inventory.ClaimMilestone(fish, 2));
  EXPECT_FALSE(inventory.AchievementsIsDirty());
  EXPECT_FALSE(inventory.ClaimMilestone(fish, 3));
  EXPECT_THAT(inventory.GetAvatar(Database::userProfileConfig()->GetAvatarByName(fish)->id), NotNull());
}

TEST_F(Progress, CollectionsListNewThenClaimedThenLocked) {
  UserInventory& inventory = Save().inventory;
  const auto& pages = Database::Ins()->enemyBook.data;
  const auto& avatars = Database::userProfileConfig()->avatarData;
  // Entries 2 and 3 become new, and claiming 2 below leaves one entry in each state, with 1 and 4
  // still locked.
  for (const int i : {2, 3}) {
    EXPECT_TRUE(inventory.OpenFishBook(pages[i].NameFish(), false));
    inventory.OpenAvatar(i);
  }
  inventory.ClaimFishBook(pages[2].NameFish());
  inventory.ClaimAvatar(2);
  EXPECT_FALSE(inventory.OpenFishBook(pages[2].NameFish(), false));
  // Page 3 is open and unclaimed. It marks the fish book and must not mark the creature book as
  // well.
  EXPECT_TRUE(inventory.FishBookIsDirty());
  EXPECT_FALSE(inventory.CreatureBookIsDirty());

  // A negative result sorts first, so the chain is 3 (new), 2 (claimed), 1 (locked).
  for (const auto [first, second] : {std::pair(3, 2), {2, 1}}) {
    EXPECT_LT(pages[first].CompareTo(pages[second]), 0);
    EXPECT_LT(avatars[first].CompareTo(avatars[second]), 0);
  }
  // Two locked pages tie, while locked avatars still have an order between them: 4 comes after 1.
  EXPECT_EQ(pages[4].CompareTo(pages[1]), 0);
  EXPECT_GT(avatars[4].CompareTo(avatars[1]), 0);
}

TEST_F(Progress, AClaimedDayStaysClaimedAndAMissedOneShowsNoBadge) {
  UserDailyReward& daily = Save().userDailyReward;
  EXPECT_TRUE(daily.OpenDailyReward(1, true));
  EXPECT_FALSE(daily.DailyRewardIsDirty());
  // Opening the same day again is accepted until it is claimed, and the second argument replaces
  // the earlier one: with true the day does not count as dirty, with false it does.
  EXPECT_TRUE(daily.OpenDailyReward(1, false));
  EXPECT_TRUE(daily.DailyRewardIsDirty());
  daily.ClaimDailyReward(1);
  EXPECT_FALSE(daily.OpenDailyReward(1, true));
  // The last field is still false, so the refused call above did not write its true into the
  // record.
  EXPECT_THAT(*daily.GetDailyReward(1), FieldsAre(1, true, true, false));
}

TEST_F(Progress, ShufflingSkipsDaysWithoutSetsAndDaysThatAreGone) {
  UserDailyReward& daily = Save().userDailyReward;
  daily.dayRewardIdx = {-1, -1, -1};
  DailyRewardConfig& config = *Database::dailyRewardConfig();
  // Of the three stored indexes, day 1 has three sets to draw from, day 2 exists without any, and
  // the third lies beyond totalDay. The draw is random, hence AnyOf for the first; the others stay
  // at -1.
  config.totalDay = 2;
  config.CreateDailyReward();
  config.loopData = {{1, std::vector<DayRewardConfig>(3)}};
  daily.SuffleDailyReward();
  EXPECT_THAT(daily.dayRewardIdx, ElementsAre(AnyOf(0, 1, 2), -1, -1));
}

class League : public DataTest {
 protected:
  // Installs the tiers on each call, before the record is touched, so a record read again after a
  // restart meets the same config. Bronze has 10 rows for scores from 0 to 100, Silver 50 rows for
  // 100 to 200.
  static LeaderboardSaveData& Board() {
    Database::leaderboardConfig()->data = {{LeagueTier::Bronze, {}, 10, 0, 0, 100},
                                           {LeagueTier::Silver, {}, 50, 0, 100, 200}};
    return *LeaderboardSaveData::Ins();
  }
};

TEST_F(League, TheTableFitsThePlayersScore) {
  Save().userInfo.starfishCollected = 150;
  const auto& rows = Board().leaderboardData;
  EXPECT_EQ(Board().userLeagueTier, LeagueTier::Silver);
  ASSERT_THAT(rows, SizeIs(50));
  // One below the tier's upper bound of 200.
  EXPECT_EQ(rows.front().score, 199);
  EXPECT_GE(rows.back().score, 100);
  EXPECT_EQ(rows.back().rank, 50);
  EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderboardAnimScrollerData::score));
  // Ranks count from 1, rows from 0.
  EXPECT_TRUE(rows[Board().userLeagueData.rank - 1].isMainUser);
  EXPECT_FALSE(Board().IsMaxLeague());
  EXPECT_EQ(Board().IdentifyLeague(5000), LeagueTier::Silver);
}

TEST_F(League, ATieIsNoRankUp) {
  // The live total is compared with the rows above the player: 5 only equals the second row and is
  // no climb, while 6 passes it.
  Board().leaderboardData = {{.score = 9}, {.score = 5}, {.score = 3, .isMainUser = true}};
  Board().userLeagueData.rank = 3;
  for (const auto [score, ranksUp] : {std::pair(3, false), {5, false}, {6, true}}) {
    Save().userInfo.starfishCollected = score;
    EXPECT_EQ(Board().CheckRankUp(), ranksUp) << score;
  }
}

TEST_F(League, AStaleTableIsReplacedOnceTheLobbyHasNoClimbOrPromotionLeftToShow) {
  // Makes the Bronze table while the score is still 0; the starfish added next leave it out of
  // date.
  Board();
  Save().userInfo.starfishCollected = 120;
  Restart();
  EXPECT_EQ(Board().userLeagueTier, LeagueTier::Bronze) << "the starfish are still to be counted on this board";
  Board().userLeagueData.score = 120;  // counted, and the climb ended at the top
  Board().ForceSave();
  Save().isShowNewLeague = true;
  Restart();
  EXPECT_EQ(Board().userLeagueTier, LeagueTier::Bronze) << "the promotion is still to be shown";
  Save().isShowNewLeague = false;
  Restart();
  EXPECT_EQ(Board().userLeagueTier, LeagueTier::Silver);

  Save().isShowNewLeague = true;
  // An empty table is filled at once, even with the promotion still to be shown, because there are
  // no rows left to show it on.
  RestartWith(LeaderboardSaveData::kId, R"({"userLeagueTier": 1, "leaderboardData": []})");
  EXPECT_THAT(Board().leaderboardData, SizeIs(50));
}

// With no table left to count on, the table is made for the league of the live score.
TEST_F(League, ALostTableIsMadeForTheLiveScore) {
  Board();
  Save().userInfo.starfishCollected = 150;
  RestartWith(LeaderboardSaveData::kId, R"({"userLeagueTier": 0, "leaderboardData": []})");
  EXPECT_EQ(Board().userLeagueTier, LeagueTier::Silver);
  EXPECT_THAT(Board().leaderboardData, SizeIs(50));
  EXPECT_EQ(Board().userLeagueData.score, 150);
}

TEST_F(League, OpponentsShareANameOnlyOnceTheTierRunsOutOfNames) {
  Save().userInfo.userName = "Ann";
  auto& names = Database::Ins()->nameLeagueConfig.data;
  names.clear();
  for (int i = 0; i < 60; ++i) names.push_back({fmt::format("Bot{}", i), LeagueTier::Silver});
  for (const char* name : {"Ann", "Bea", "Cy"}) names.push_back({name, LeagueTier::Bronze});

  const auto namesOf = [](const LeaderboardSaveData& board) {
    std::map<std::string, int> counts;
    for (const auto& row : board.leaderboardData) {
      if (!row.isMainUser) ++counts[row.userName];
    }
    return counts;
  };
  Save().userInfo.starfishCollected = 150;  // Silver: 49 opponents, 60 names
  for (const auto& [name, count] : namesOf(Board())) EXPECT_EQ(count, 1) << name;

  // Bronze: 9 opponents, and two names once the player's own is set aside.
  Board().userLeagueTier = LeagueTier::Bronze;
  Board().leaderboardData.clear();
  Board().GetNewLeaderboardData();
  // Nine opponents share two names as evenly as possible, 5 and 4: a name is used again only after
  // the others have had their turn.
  EXPECT_THAT(namesOf(Board()), ElementsAre(Pair("Bea", AnyOf(4, 5)), Pair("Cy", AnyOf(4, 5))));
}

TEST(LeagueCounts, AreAbbreviated) {
  // 1250 is exactly 1.25 thousand, a tie that has to go up to 1.3; a plain one-decimal format
  // would round it to the even digit, 1.2.
  for (const auto& [count, text] : {std::pair(999, "999"), {1000, "1.0K"}, {1250, "1.3K"}, {2'000'000, "2.0M"}}) {
    EXPECT_EQ(LeaderboardConfig::ConvertAbbreviatedFormat(count), text);
  }
}

}  // namespace
}  // namespace game
