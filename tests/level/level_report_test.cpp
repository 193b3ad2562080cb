/*
 * Checks the records a level keeps while it is played, together with the signals and the level
 * tables they rest on. Setup turns the enemy groups into two lists of rows, a short one for the
 * bar and a full one; reports made during play then raise the counts, the score, the gold and the
 * analytics counters, and Restart clears counts for the next attempt. Signals are static and
 * shared, so the tests that listen to them tie their listeners to an owner object.
 */
#include "level/score/level_report.h"
#include "data/config/fish/enemy_config.h"
#include "data/config/meta/achievement_config.h"
#include "data/database.h"
#include "data/save/user_save_data.h"
#include "level/fish/fish_vfx_action.h"
#include "level/game_event.h"
#include "level/in_game_define.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

/// The game's services and an empty scene, for the level's records.
class LevelRecords : public GameTest {
 protected:
  LevelRecords() { driver.SkipFirstScene(); }

  /// A fish of its own, which no achievement names.
  FishConfig& NewFish(const std::string& name) {
    auto& fish = fishes.emplace_back();
    fish.nameFish = name;
    fish.avatarSpr = name + "_icon";
    return fish;
  }
  EnemyConfig Entry(std::initializer_list<std::string> names, bool ignoreMenuGrowth = false) {
    EnemyConfig entry;
    // An entry holds pointers to its fish, not copies, so the fixture has to keep the fish alive
    // for as long as the entries are in use.
    for (const auto& name : names) entry.fishConfigs.push_back(&NewFish(name));
    entry.ignoreMenuGrowth = ignoreMenuGrowth;
    return entry;
  }

  // A deque, because adding at its end leaves the addresses of earlier elements valid; in a
  // vector, growth could move the fish away from under the pointers in the entries.
  std::deque<FishConfig> fishes;
  LevelReport report;
};

TEST_F(LevelRecords, ReleaseGameplayKeepsOnlyTheSignalsOfTheScreens) {
  Object& owner = Object::Create("Owner");
  int kept = 0;
  int level = 0;
  GameEvent::OnUpdateLocalize->Add(owner, [&] { ++kept; });
  GameEvent::OnBannerAds->Add(owner, [&](bool) { ++kept; });
  GameEvent::OnLevelComplete->Add(owner, [&] { ++level; });
  GameEvent::OnShowResult->Set(owner, [&](bool) { ++level; });
  GameEvent::OnGetTargetBoosterShieldFish->Set(&owner, [] { return Ref<MainCharacter>(); });

  GameEvent::ReleaseGameplay();
  // Every signal is raised after the release. The two of the screens still reach their listeners,
  // which makes 2, while the level's own find nobody and pass without effect.
  GameEvent::OnUpdateLocalize();
  GameEvent::OnBannerAds(true);
  GameEvent::OnLevelComplete();
  GameEvent::OnShowResult(true);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(level, 0);
  EXPECT_FALSE(*GameEvent::OnGetTargetBoosterShieldFish);
}

TEST_F(LevelRecords, AnAssignedSignalHearsOnlyItsLastListener) {
  Object& owner = Object::Create("Owner");
  std::vector<int> heard;
  GameEvent::OnShowResult->Set(owner, [&](bool) { heard.push_back(1); });
  // Set replaces the listener even when the owner is the same, so the 1 is never recorded.
  GameEvent::OnShowResult->Set(owner, [&](bool) { heard.push_back(2); });
  GameEvent::OnShowResult(false);
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(LevelRecords, StagesAndEatEffectsFollowTheLevels) {
  using InGameDefine::GetFishEatVfxAction;
  // Stages sit two levels apart, starting at level 2: level 8 is index 3, and index 3 leads back
  // to level 8.
  EXPECT_EQ(InGameDefine::GetIdxWithMainCharacterLevel(2), 0);
  EXPECT_EQ(InGameDefine::GetIdxWithMainCharacterLevel(8), 3);
  EXPECT_EQ(InGameDefine::GetLevelWithIdxLevel(3), 8);
  // The effect grows with every second level from 1 to 9; level 11 is past the largest size and
  // gets the small effect again.
  for (const auto [level, action] : {std::pair(1, FishVfxAction::EatSmall),
                                     {3, FishVfxAction::EatMedium},
                                     {5, FishVfxAction::EatLarge},
                                     {7, FishVfxAction::EatSuperLarge},
                                     {9, FishVfxAction::EatBigSize},
                                     {11, FishVfxAction::EatSmall}}) {
    EXPECT_EQ(GetFishEatVfxAction(level), action) << level;
  }
}

TEST_F(LevelRecords, TheRowsFollowTheEnemyGroups) {
  std::vector<EnemyConfigGroup> groups(5);
  // The groups cover the cases that shape the rows: an entry with two fish, an empty one, one that
  // ignores menu growth in the first group and one in the second, a group with no entries, and a
  // last group that stays off the bar.
  groups[0].fishes = {Entry({"a1", "a2"}), Entry({}), Entry({"b"}), Entry({"c"}, true)};
  groups[1].fishes = {Entry({"m"}, true), Entry({"n"})};
  groups[2].fishes = {Entry({"l"})};
  groups[4].fishes = {Entry({"z"})};
  report.Setup({}, {}, groups, true, false);

  const auto names = [](const std::vector<LevelReport::MenuReport>& rows) {
    std::vector<std::vector<std::string>> all;
    for (const auto& row : rows) all.push_back(row.nameFish);
    return all;
  };
  using Names = std::vector<std::string>;
  // An entry without fish is skipped, so "b" is the second small row.
  EXPECT_THAT(names(report.menuReports),
              ElementsAre(Names{"a1", "a2"}, Names{"b"}, Names{"n"}, Names{"l"}, Names{"Starfish"}, Names{"c"}));
  EXPECT_EQ(report.menuReports[0].avatarSpr, "a1_icon");
  // The row's level comes from its group: the second group gives 3 and the third 5, while "c"
  // keeps the first group's 1 although it stands at the end.
  EXPECT_EQ(report.menuReports[2].levelFish, 3);
  EXPECT_EQ(report.menuReports[3].levelFish, 5);
  EXPECT_EQ(report.menuReports[5].levelFish, 1);
  // The full list has one row for each fish, so the pair "a1" and "a2" is split, and it holds "m"
  // and "z", which the bar leaves out. That puts "m" at index 4 and Starfish last.
  EXPECT_THAT(names(report.allFishMenu), ElementsAre(Names{"a1"}, Names{"a2"}, Names{"b"}, Names{"c"}, Names{"m"},
                                                     Names{"n"}, Names{"l"}, Names{"z"}, Names{"Starfish"}));

  report.AddFishReport(1, "b");
  report.AddFishReport(1, "c");
  report.AddFishReport(0, "Starfish");
  report.AddFishReport(3, "m");  // left off the bar
  // One report is worth two for "b", "c" and "m", and one for Starfish. The fish is found by its
  // name, so "b" and "c" are told apart although both are reported with 1.
  EXPECT_EQ(report.menuReports[1].Count(), 2);
  EXPECT_EQ(report.menuReports[5].Count(), 2);
  EXPECT_EQ(report.menuReports[4].Count(), 1);
  EXPECT_EQ(report.allFishMenu[4].Count(), 2);
  EXPECT_EQ(report.allFishMenu.back().Count(), 1);

  report.Restart();
  EXPECT_EQ(report.menuReports[1].Count(), 0);
  EXPECT_THAT(report.menuReports[1].fishCount, ElementsAre(2));  // kept for the achievements
}

TEST_F(LevelRecords, ATimedLevelPlansItsRows) {
  std::vector<EnemyConfigGroup> groups(1);
  groups[0].fishes = {Entry({"a"}), Entry({"b"}, true)};
  EnemyConfig& entry = groups[0].fishes[0];
  // The waves allow 4, 3.9 and 2 fish, planned as 4 + 3 + 2 = 9; rounding to the nearest would
  // give 10.
  for (const auto [stat, quota] :
       {std::pair(&entry.statWave1, 4.f), {&entry.statWave2, 3.9f}, {&entry.statWave3, 2.f}}) {
    stat->fishStatFl.push_back({StatFishType::Max_In_Wave, quota});
  }
  report.Setup({}, {}, groups, false, true);
  EXPECT_EQ(report.menuReports[0].maxInScene, 9);  // each wave's quota cut to a whole fish
  EXPECT_EQ(report.menuReports.back().maxInScene, 0);
  // Rows exist here even where the groups have no entry for them, so index 4, the place of
  // Starfish in the test above, can be read; it is switched off.
  EXPECT_FALSE(report.menuReports[4].isActive);

  LevelReport untimed;
  // The groups and their quotas are the same as before and just the last argument differs, so the
  // plan hangs on the level being timed.
  untimed.Setup({}, {}, groups, false, false);
  EXPECT_EQ(untimed.menuReports[0].maxInScene, 0);
}

TEST_F(LevelRecords, ScoreNeverFallsBelowZeroAndGoldIsDoubled) {
  int updates = 0;
  Object& owner = Object::Create("Owner");
  GameEvent::OnUpdateScore->Add(owner, [&] { ++updates; });
  report.SetTotalScore(30);
  // The return value is the change as it was asked for, -50, while the total goes from 30 to 0 and
  // not to -20.
  EXPECT_EQ(report.AddScoreReport(-50), -50);
  EXPECT_EQ(report.TotalScore(), 0);
  report.AddGoldReport(3);
  EXPECT_EQ(report.totalGold, 6);
  // Two updates for three calls fits one for each change of the score and none for the gold.
  EXPECT_EQ(updates, 2);
}

TEST_F(LevelRecords, TheAnalyticsCountersKeepTheirOrder) {
  EXPECT_EQ(report.GetAnalyticReport(), "");
  // Adding zero still registers the name, which fixes its place in the text before anything is
  // counted.
  report.AddAnalyticsReport("a", 0);
  EXPECT_EQ(report.GetAnalyticReport(), "a:0");
  report.AddAnalyticsReport("b", 0);
  report.AddAnalyticsReport("", 4);
  report.AddAnalyticsReport("a", 1);
  report.AddAnalyticsReport("a", 2);
  // The counts for "a" add up, 0 + 1 + 2 = 3, in the place it took first, and the entry with an
  // empty name is dropped. A restart sets the counts to zero but keeps the names and their order.
  EXPECT_EQ(report.GetAnalyticReport(), "a:3/b:0");
  report.Restart();
  EXPECT_EQ(report.GetAnalyticReport(), "a:0/b:0");
}

TEST_F(LevelRecords, TheBadgeIsTheBestReached) {
  EXPECT_THAT(report.GetBadge(), IsNull());
  // The tiers are listed out of order on purpose of the check: the badge must come from the
  // scores, not from the position. A score of 499 passes 100 and 300 but not 500, so it earns
  // silver.
  report.badges = {{{"gold"}, 500}, {{"bronze"}, 100}, {{"silver"}, 300}};
  for (const auto [score, tier] : {std::pair(99, ""), {100, "bronze"}, {499, "silver"}, {9000, "gold"}}) {
    report.SetTotalScore(score);
    const auto* badge = report.GetBadge();
    EXPECT_EQ(badge ? badge->data.tierMedal : "", tier) << score;
  }
}

TEST_F(LevelRecords, MilestonesAreCountedFromTheSavedProgress) {
  AchievementConfigData achievement;
  for (const int score : {10, 20, 30}) achievement.milestones.push_back({.score = score});
  // Milestone scores add up: 10, 20 and 30 open at a progress of 10, 30 and 60. So 29 has opened
  // one and 30 opens the second, and beyond 60 the count stays at 3.
  for (const auto [progress, opened] : {std::pair(8, 0), {10, 1}, {29, 1}, {30, 2}, {60, 3}, {1000, 3}}) {
    EXPECT_EQ(LevelReport::MenuReport::MilestoneOpened(&achievement, progress), opened) << progress;
  }
  EXPECT_EQ(LevelReport::MenuReport::MilestoneOpened(nullptr, 50), 0);

  // A fish that has an achievement starts from what the save holds.
  const auto& all = Database::achievementConfig()->data;
  ASSERT_FALSE(all.empty());
  const AchievementConfigData& first = all.front();
  // The save has to be written before SetUp, which reads the progress from it. One short of the
  // first milestone, nothing is open yet.
  UserSaveData::Ins()->inventory.UpdateFishAchivement(first.NameFish(), first.milestones.front().score - 1);
  LevelReport::MenuReport row;
  row.SetUp({}, {first.NameFish()}, 0, {});
  EXPECT_EQ(row.saveMilestone[0], 0);
  // Two more fish cross the milestone: if its score were 10, the progress would go from 9 to 11,
  // which is the score plus one.
  row.IncreaseCount(first.NameFish(), 2, false);
  EXPECT_EQ(row.saveMilestone[0], 1);
  EXPECT_EQ(row.saveProgress[0], first.milestones.front().score + 1);
}

}  // namespace
}  // namespace game
