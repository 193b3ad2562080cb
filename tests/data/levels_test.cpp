#include "data/data_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using namespace testing;

class Levels : public DataTest {
 protected:
  static LevelRemoteConfig Remote(const std::string& entries) {
    return LevelRemoteConfig::Parse(R"({"levelConfig": [)" + entries + "]}", "levels");
  }
  static LevelConfigData& Merged(const std::string& entries) {
    Database::Ins()->levelRemote = Remote(entries);
    return *Database::Ins()->GetCurrentLevelData();
  }
  static std::string TextOf(const LevelConfigData& level) {
    return engine::JsonWriter::ToText(LevelRemoteConfigData(level));
  }
  static LevelConfig Compact(const std::string& fields) {
    const std::string level = R"({"level": 1, "like": "lagoon", "map": "m", "exp": [1], )" + fields + "}";
    return Json::Parse(R"({"levels": [)" + level + "]}", "compact").As<LevelConfig>();
  }
};

TEST_F(Levels, TheSearchWrapsAndAlwaysEnds) {
  UseLevels({9, 3, 4});
  for (const auto [curLevel, found] : {std::pair(4, 4), {1, 3}, {5, 9}, {13, 4}, {18, 9}, {INT_MAX, 3}}) {
    Save().curLevel = curLevel;
    Save().curConfig = 0;
    EXPECT_EQ(Database::levelConfig()->FindCurrent()->level, found) << curLevel;
    EXPECT_EQ(Save().curConfig, found);
  }
  EXPECT_THAT(Remote("").FindCurrent(), IsNull());
  EXPECT_EQ(Save().curConfig, 3);
  EXPECT_EQ(Remote(R"({}, {"level": -4})").FindCurrent()->level, -4);
}

TEST_F(Levels, ARemoteEntryIsLaidOverThePackagedOne) {
  const LevelConfigData& level = Merged(R"({"level": 1, "isHardMode": true, "gameMode": 2, "timeLimit": 45,
      "mainCharacter": {"character": "fizz", "movementSpeed": 7.5, "expLevelUp": [1, 2]},
      "mapConfig": "ice_1", "lobbyBG": "ice", "tutorialLoading": "mine", "keyTipWin": ["pearls"], "unknown": 1e30,
      "badgeAchieve": [{"data": {"tierMedal": "tin"}, "score": 1}],
      "boostConfig": {"boosterConfig": [{"boostDefine": 9, "timeCountdown": {"x": 2, "y": 3}}, {"boostDefine": 77}]},
      "largeEnemies": [{"fishConfigs": ["kraken", "salmon"], "statWave2": {"fishStatFl": [{"stat": 5, "value": 2.9}]}}]})");

  EXPECT_THAT(std::tie(level.isHardMode, level.gameMode, level.timeLimit, level.mapConfig, level.lobbyBG,
                       level.tutorialLoading, level.keyTipWin),
              FieldsAre(true, GameMode::TimeAttack, 45, "ice_1", "ice", "mine", ElementsAre("pearls")));
  EXPECT_EQ(level.mainCharacter.character->nameFish, "fizz");
  EXPECT_EQ(level.mainCharacter.movementSpeed, 7.5f);
  EXPECT_EQ(level.mainCharacter.GetNextExpLevelUp(4), 2);
  EXPECT_EQ(level.mainCharacter.GetNextExpLevelUp(6), -1);
  EXPECT_NE(level.badgeAchieve.at(0).data.tierMedal, "tin");

  const auto& boosters = level.boostConfig.boosterConfig;
  ASSERT_THAT(boosters, SizeIs(2));
  EXPECT_EQ(boosters[0].timeCountdown, Vec2(2, 3));
  EXPECT_TRUE(boosters[0].boostObj);
  EXPECT_FALSE(boosters[1].boostObj);

  const EnemyConfig& enemy = level.largeEnemies.at(0);
  EXPECT_THAT(enemy.fishConfigs, ElementsAre(Field(&FishConfig::nameFish, "salmon")));
  EXPECT_THAT(std::tuple(enemy.MaxInScene(0), enemy.MaxInScene(1), enemy.MaxInScene(3)), FieldsAre(0, 2, -1));
}

TEST_F(Levels, WhatARemoteEntryLeavesOutOrNamesInVainStaysAsPackaged) {
  LevelConfigData expected = *Database::Ins()->GetCurrentLevelData();
  expected.keyTipWin.clear();
  const std::pair<const char*, std::string> entries[] = {
      {R"({"level": 1})", ""},
      {R"({"level": 1, "mainCharacter": {"character": "kraken"}, "mapConfig": "moon", "lobbyBG": "moon",
          "tutorialLoading": "moon", "smallEnemies": [], "boostConfig": {"boosterConfig": []},
          "mediumEnemies": [{"fishConfigs": ["kraken"], "statWave1": {"fishStatFl": [{"stat": 5, "value": 9}]}}]})",
       expected.mainCharacter.character->nameFish}};
  for (const auto& [entry, roadFish] : entries) {
    EXPECT_EQ(TextOf(Merged(entry)), TextOf(expected));
    const GroupLevel road(Remote(entry));
    const GroupLevelConfigData& chapter = road.groupLevel.at(0);
    EXPECT_EQ(chapter.lobbyBG, expected.lobbyBG);
    // The road presents the fish that the level is played with.
    EXPECT_THAT(chapter.mainsLevel, ElementsAre(roadFish));
    EXPECT_THAT(chapter.haveMainCharacter1stTimes, ElementsAre(roadFish));
  }
}

TEST_F(Levels, ThePackagedListSurvivesTheRemoteForm) {
  const std::string file = engine::JsonWriter::ToText(LevelRemoteConfig(*Database::levelConfig()));
  Database::Ins()->levelRemote = LevelRemoteConfig::Parse(file, "levels");
  for (const LevelConfigData& level : Database::levelConfig()->levelConfig) {
    const std::string packaged = TextOf(level);
    Save().curConfig = level.level;
    EXPECT_EQ(TextOf(*Database::Ins()->GetCurrentLevelData()), packaged);
  }
}

TEST_F(Levels, AHostileFileIsRefusedByTheKeyAtFault) {
  std::string crowd = "{}";
  for (int i = 0; i < 5000; ++i) crowd += ",{}";
  const std::pair<std::string, const char*> cases[] = {
      {R"({"level": "one"})", "levelConfig[0].level"},
      {R"({}, {"level": 1e12})", "levelConfig[1].level"},
      {R"({"timeLimit": 9223372036854775000})", "timeLimit"},
      {R"({"gameMode": 2, "timeLimit": -3000})", "timeLimit"},
      {R"({"gameMode": 7})", "gameMode"},
      {R"({"keyTipWin": "pearls"})", "keyTipWin"},
      {R"({"mainCharacter": []})", "mainCharacter"},
      {R"({"mainCharacter": {"movementSpeed": 1e38}})", "movementSpeed"},
      {R"({"mainCharacter": {"movementSpeed": 1e999}})", "overflow"},
      {R"({"mainCharacter": {"expLevelUp": [1, 0]}})", "expLevelUp"},
      {R"({"mainCharacter": {"expLevelUp": [1, 2, 3, 4]}})", "expLevelUp"},
      {R"({"boostConfig": {"boosterConfig": [{"timeCountdown": {"x": -1e30}}]}})", "timeCountdown"},
      {R"({"boostConfig": {"boosterConfig": [{"boostDefine": "Starfish", "timeCountdown": [0, 0]}]}})", "boostConfig"},
      {R"({"boostConfig": {"boosterConfig": [{"boostDefine": "Starfish", "timeCountdown": [9, -1e6]}]}})",
       "boostConfig"},
      {R"({"boostConfig": {"boosterConfig": [{"boostDefine": "Extra_Life", "timeCountdown": [9, 9],
          "valueBoost": -5}]}})",
       "boostConfig"},
      {R"({"boostConfig": {"boosterConfig": [{"boostDefine": "Stun", "timeCountdown": [9, 9],
          "durationBoost": -1}]}})",
       "boostConfig"},
      {R"({"boostConfig": {"boosterConfig": [{"boostDefine": "Speed_Boost", "timeCountdown": [9, 9],
          "durationBoost": 5}]}})",
       "boostConfig"},
      {R"({"smallEnemies": [{"statWave1": {"fishStatFl": [{"stat": 5, "value": 90000}]}}]})", "fishStatFl"},
      {R"({"smallEnemies": [)" + crowd + "]}", "smallEnemies"},
      {"7", "levelConfig[0]"},
      {std::string(100000, '['), "nested"},
  };
  for (const auto& [entries, key] : cases) {
    EXPECT_THAT([&] { Remote(entries); }, ThrowsMessage<engine::JsonError>(HasSubstr(key)));
  }
  for (const char* text : {"", "null", "[]", "\xff\xfe"}) {
    EXPECT_THROW(LevelRemoteConfig::Parse(text, "levels"), engine::JsonError);
  }
}

TEST_F(Levels, ChaptersAreRunsOfOneBackground) {
  const GroupLevel road(Remote(R"(
      {"level": 1, "lobbyBG": "ice", "mainCharacter": {"character": "pip"}},
      {"level": 2, "lobbyBG": "ice", "gameMode": 1},
      {"level": 3, "lobbyBG": "ice", "mainCharacter": {"character": "pip"}},
      {"level": 4, "lobbyBG": "deep", "mainCharacter": {"character": "pip"}},
      {"level": 5, "lobbyBG": "ice", "mainCharacter": {"character": "ruby"}})"));
  ASSERT_THAT(road.groupLevel, SizeIs(3));
  EXPECT_THAT(road.groupLevel[0].haveMainCharacter, ElementsAre("pip", "", "pip"));
  EXPECT_THAT(road.groupLevel[0].haveMainCharacter1stTimes, ElementsAre("pip", "", ""));
  EXPECT_THAT(road.groupLevel[0].challengeDifficult, ElementsAre(false, true, false));
  EXPECT_THAT(road.groupLevel[1].haveMainCharacter, ElementsAre(""));

  const GroupLevelConfigData* next = nullptr;
  EXPECT_EQ(road.GetGroup(5, next)->idxChapter, 2);
  EXPECT_EQ(next->idxChapter, 0);
  EXPECT_THAT(road.GetGroup(6, next), IsNull());
  EXPECT_THAT(next, IsNull());
}

TEST_F(Levels, BoosterLookupsKeepTheFirstEntryTheyFound) {
  BoosterConfig boosters;
  boosters.boosterConfig = {BoosterConfigData({.boostDefine = BoosterDefine::Speed_Boost, .valueBoost = 1}, {}),
                            BoosterConfigData({.boostDefine = BoosterDefine::Speed_Boost, .valueBoost = 2}, {})};
  EXPECT_EQ(boosters.GetBooster(BoosterDefine::Speed_Boost)->valueBoost, 1);
  boosters.Replace({});
  EXPECT_THAT(boosters.boosterConfig, SizeIs(2));
  boosters.Replace(
      {{.boostDefine = BoosterDefine::Speed_Boost, .valueBoost = 3}, {.boostDefine = BoosterDefine::Shrink}});
  EXPECT_THAT(boosters.boosterConfig, ElementsAre(Field(&BoosterConfigData::valueBoost, 3), _));
  EXPECT_EQ(boosters.GetBooster(BoosterDefine::Speed_Boost)->valueBoost, 1) << "the table is not built again";
  EXPECT_THAT(boosters.GetBooster(BoosterDefine::Shrink), IsNull());

  auto& catalogue = Database::boosterProductConfig()->boosterConfig;
  catalogue.insert(catalogue.begin(), 2, catalogue.front());
  catalogue[1].price = catalogue[0].price + 1;
  EXPECT_EQ(Database::boosterProductConfig()->GetBooster(catalogue[0].boostDefine)->price, catalogue[0].price);
}

TEST_F(Levels, ASkillShowsFromItsLevel) {
  SkillConfig& skills = *Database::skillConfig();
  skills.skillConfig = {{.skillType = SkillType::Suck, .levelAppear = 5}};
  for (const auto [curLevel, shows] : {std::pair(4, false), {5, true}}) {
    Save().curLevel = curLevel;
    EXPECT_EQ(skills.IsShowSuck(), shows) << curLevel;
    EXPECT_FALSE(skills.IsShowSpeedBoost()) << "no dash is configured";
  }
}

TEST_F(Levels, StatsRiseWithEachPassButNeverSinkToNothing) {
  using enum StatFishType;
  UseLevels({1, 2});
  Save().curLevel = 5;
  const FishStatInGame stats(ListFishStat{
      .fishStatFl = {{Base_Exp, 4, -3}, {Base_Exp, 99, 0}, {Danger_Radius, 0, -3}},
      .fishStatVt2 = {{Movement_Speed, {2, 10}, {-1, 0.5f}}},
      .fishStatLstFl = {{List_Score, {10, 20}, {5}}},
  });
  EXPECT_EQ(stats.BaseExp(), 1);
  EXPECT_EQ(stats.DangerRadius(), -6);
  EXPECT_EQ(stats.MovementSpeed(), Vec2(1, 11));
  EXPECT_THAT(*stats.ListScore(), ElementsAre(15, 20));
  EXPECT_EQ(stats.InkDuration(), 0);
}

TEST_F(Levels, TheSchoolDrawStartsAtOne) {
  for (const auto [single, flock, share] : {std::tuple(1.f, 0.f, 1.0), {1.f, 1.f, 0.0}, {3.f, 1.f, 2.0 / 3}}) {
    EnemyConfig entry;
    entry.weightSingle = single;
    entry.weightFlock = flock;
    int singles = 0;
    for (int i = 0; i < 2000; ++i) singles += entry.IsWeightSingle();
    EXPECT_NEAR(singles / 2000.0, share, 0.04);
  }
}

TEST_F(Levels, TheCompactFormExpandsPresetsAndNamesItsMistakes) {
  const LevelConfigData level = Compact(R"("pace": 2, "boosters": [{"like": "stun", "timeStart": 1}], "small": [
      ["goby", 3, 2, 1, {"showWarning": true, "stats": {"Movement_Speed": [1, 2], "Max_In_Wave": [7, 8, 9]}}]])")
                                    .levelConfig.at(0);
  const EnemyConfig& goby = level.smallEnemies.at(0);
  EXPECT_THAT(std::tuple(goby.MaxInScene(0), goby.MaxInScene(2), goby.MaxInWave(1)), FieldsAre(3, 1, 8));
  EXPECT_EQ(goby.statWave3.GetValueVt2(StatFishType::Movement_Speed), Vec2(2, 4));
  EXPECT_GT(goby.statWave1.GetValueFl(StatFishType::Base_Exp), 0);
  EXPECT_TRUE(goby.showWarning);
  EXPECT_EQ(level.boostConfig.boosterConfig.at(0).boostDefine, BoosterDefine::Stun);
  EXPECT_EQ(level.boostConfig.boosterConfig.at(0).timeStart, 1);

  for (const auto& [fields, message] : {std::pair(R"("small": [["gobi", 1, 1, 1]])", "small[0][0] names no preset"),
                                        {R"("small": [["goby", 1]])", "small[0] must be"},
                                        {R"("small": [["goby", 1, 1, 1, {"stats": {"Sped": 1}}]])", "Sped is no stat"},
                                        {R"("fish": "kraken")", "fish names no fish"}}) {
    EXPECT_THAT([&] { Compact(fields); }, ThrowsMessage<engine::JsonError>(HasSubstr(message)));
  }
}

TEST_F(Levels, DroppingDuplicatesSparesTheFilesOfKeptRecords) {
  const test::TempFolder project;
  const auto folder = project.Path() / "_Game/Config/Level Config Data";
  std::filesystem::create_directories(folder);
  LevelConfig config;
  for (const char* name : {"Level Data 1", "Level Data 1", "Old Level Data  1 ", "Level Data 2"}) {
    config.levelConfig.emplace_back().name = name;
    std::ofstream(folder / (std::string(name) + ".asset")) << name;
  }
  config.CheckDuplicate(project.Path());
  EXPECT_THAT(config.levelConfig, SizeIs(2));
  EXPECT_TRUE(std::filesystem::exists(folder / "Level Data 1.asset"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Old Level Data  1 .asset"));
}

}  // namespace
}  // namespace game
