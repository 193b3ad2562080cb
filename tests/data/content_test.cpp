// Loads the packaged configuration and follows every reference in it.

#include <regex>
#include <set>

#include "data/config/fish/fish_database.h"
#include "data/data_test.h"
#include "engine/assets/assets.h"
#include "engine/assets/strings.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace game {
namespace {

using namespace testing;
using engine::Assets, engine::Sprite, engine::Strings;
using Content = DataTest;

/// A text's form tells what it names: "Fish/pip" a template, "ui/dash" a sprite, "fish.pip" a string.
void CheckReferences(const Json& json) {
  static const std::regex kTemplate("[A-Z]\\w*/[\\w/ ]+"), kSprite("[a-z]+/\\w+"), kString("[a-z_]+\\.\\w+");
  if (json.IsObject()) {
    for (const auto& [key, member] : json.Members()) CheckReferences(member);
  } else if (json.IsArray()) {
    for (const Json& item : json.Items()) CheckReferences(item);
  } else if (json.IsString()) {
    const auto text = json.As<std::string>();
    const bool isMissing = (std::regex_match(text, kTemplate) && !Template::Load(text)) ||
                           (std::regex_match(text, kSprite) && !Sprite::Exists(text)) ||
                           (std::regex_match(text, kString) && !Strings::Find(text));
    EXPECT_FALSE(isMissing) << json.Path() << " names " << text;
  }
}

std::map<std::string, std::multiset<std::string>> PlaceholdersByKey(const std::string& locale) {
  static const std::regex kPlaceholder(R"(\{\d\}|%d|%level%)");
  std::map<std::string, std::multiset<std::string>> all;
  for (const std::string& table : Assets::List("strings/" + locale)) {
    for (const auto& [key, value] : Json::Load(fmt::format("strings/{}/{}.json", locale, table)).Members()) {
      const auto text = value.As<std::string>();
      all[table + "." + key] = {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
    }
  }
  return all;
}

TEST_F(Content, EveryTemplateSpriteAndStringThatAFileNamesExists) {
  for (const std::string& file : Assets::List("config")) CheckReferences(Json::Load("config/" + file + ".json"));
}

TEST_F(Content, APagedAtlasKeepsEachFishOnATextureOfItsOwn) {
  const auto textureOf = [](std::string_view name) { return &Sprite::Load(name).GetTexture(); };
  EXPECT_EQ(textureOf("actors/orca.body"), textureOf("actors/orca.jaw"));
  EXPECT_NE(textureOf("actors/orca.body"), textureOf("actors/shark.body"));
  EXPECT_NE(textureOf("avatars/pip"), textureOf("avatars/shark"));
  EXPECT_EQ(textureOf("ui/panel"), textureOf("ui/coin"));
  // An avatar's page is little more than the avatar.
  const Sprite avatar = Sprite::Load("avatars/shark");
  const engine::Vec2 shown = (avatar.Uv().max - avatar.Uv().min) * avatar.GetTexture().Size();
  EXPECT_GT(std::abs(shown.x * shown.y), 0.9f * avatar.GetTexture().Size().x * avatar.GetTexture().Size().y);
}

TEST_F(Content, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  const auto english = PlaceholdersByKey("en");
  for (const LanguageConfigData& entry : Database::languageConfig()->data) {
    const auto translated = PlaceholdersByKey(entry.language);
    EXPECT_EQ(translated.size(), english.size()) << entry.language;
    for (const auto& [key, placeholders] : english) {
      EXPECT_TRUE(translated.contains(key) && translated.at(key) == placeholders) << entry.language << ": " << key;
    }
  }
}

TEST_F(Content, EveryLetterOfEveryLanguageIsInTheFont) {
  engine::ui::Font& font = engine::ui::Font::Main();
  for (const LanguageConfigData& entry : Database::languageConfig()->data) {
    std::set<std::string> missing;
    for (const std::string& table : Assets::List("strings/" + entry.language)) {
      for (const auto& [key, value] : Json::Load(fmt::format("strings/{}/{}.json", entry.language, table)).Members()) {
        const auto text = value.As<std::string>();
        for (std::string_view rest = text; !rest.empty();) {
          const char32_t code = engine::ui::TakeCharacter(rest);
          if (code < U' ' || font.Has(code)) continue;
          std::string letter;
          engine::ui::AppendCharacter(letter, code);
          missing.insert(fmt::format("{}.{}: {}", table, key, letter));
        }
      }
    }
    EXPECT_THAT(missing, IsEmpty()) << entry.language << " has letters that the font lacks";
  }
}

// A missing text is a fault, which fails the test.
TEST_F(Content, EveryFishHasItsPictureTextsAndPage) {
  const FishDatabase& all = *FishDatabase::Ins();
  for (const auto* list : {&all.mains, &all.enemies, &all.creatures}) {
    for (const FishConfig& fish : *list) {
      EXPECT_TRUE(Sprite::Exists(fish.avatarSpr)) << fish.avatarSpr;
      for (const auto* text : {&fish.nameDisplay, &fish.description, &fish.behaviour}) EXPECT_NE(text->Content(), "");
    }
  }
  for (const FishConfig& fish : all.enemies) {
    EXPECT_THAT(Database::Ins()->enemyBook.FindFishBook(fish.nameFish),
                Pointee(Field(&FishBookConfigData::firstReward, Gt(0))))
        << fish.nameFish;
  }
  for (const AchievementConfigData& achievement : Database::achievementConfig()->data) {
    EXPECT_NE(achievement.NameAchievement(), "");
    EXPECT_THAT(achievement.ContentAchievement(), HasSubstr("%d"));
  }
}

TEST_F(Content, EveryLevelCanBeWon) {
  LevelConfig& levels = *Database::levelConfig();
  EXPECT_EQ(levels.MaxLevel(), std::ssize(levels.levelConfig));
  for (const LevelConfigData& level : levels.levelConfig) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    EXPECT_EQ(levels.Find(level.level), &level);
    EXPECT_TRUE(Database::mapConfig()->GetMap(level.mapConfig));
    EXPECT_TRUE(Database::lobbyConfig()->GetLobbyConfig(level.lobbyBG));
    EXPECT_TRUE(level.tutorialLoading.empty() || Database::tutorialInfoConfig()->GetInfoObj(level.tutorialLoading));
    EXPECT_TRUE(FishDatabase::Ins()->FindMain(level.mainCharacter.character->nameFish));
    EXPECT_EQ(level.gameMode != GameMode::Normal, level.timeLimit > 0);
    for (const std::string& tip : level.keyTipWin) EXPECT_TRUE(Strings::Find("tips." + tip)) << tip;
    for (const BoosterConfigData& booster : level.boostConfig.boosterConfig) EXPECT_TRUE(booster.boostObj);

    const auto groups = level.Enemies();
    ASSERT_THAT(level.mainCharacter.expLevelUp, AllOf(SizeIs(AnyOf(1, 2, 3)), Each(Gt(0))));
    for (int stage = 0; stage < std::ssize(level.mainCharacter.expLevelUp); ++stage) {
      const auto neverRunsOut = [stage](const EnemyConfig& prey) {
        return prey.MaxInScene(stage) > 0 && prey.MaxInWave(stage) == 0;
      };
      EXPECT_THAT(groups[stage].fishes, Contains(Truly(neverRunsOut))) << "stage " << stage << " lacks prey";
    }
  }
}

/// The road as a player meets it: chapters in one piece, every playable fish and many maps, a small group to eat in
/// every level, and goals that rise.
TEST_F(Content, TheCampaignHasSixtyLevelsInSevenChapters) {
  const LevelConfig& levels = *Database::levelConfig();
  ASSERT_EQ(std::ssize(levels.levelConfig), 60);
  std::vector<std::string> chapters;
  std::set<std::string> fish, maps;
  for (const LevelConfigData& level : levels.levelConfig) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    if (chapters.empty() || chapters.back() != level.lobbyBG) chapters.push_back(level.lobbyBG);
    fish.insert(level.mainCharacter.character->nameFish);
    maps.insert(level.mapConfig);
    EXPECT_THAT(level.smallEnemies, Not(IsEmpty()));
    ASSERT_EQ(std::ssize(level.badgeAchieve), 3);
    EXPECT_LT(level.badgeAchieve[0].score, level.badgeAchieve[1].score);
    EXPECT_LT(level.badgeAchieve[1].score, level.badgeAchieve[2].score);
  }
  EXPECT_EQ(std::ssize(chapters), 7) << "a chapter comes back after another";
  EXPECT_EQ(std::ssize(std::set(chapters.begin(), chapters.end())), 7);
  EXPECT_EQ(std::ssize(fish), 5);
  EXPECT_GE(std::ssize(maps), 14);
  EXPECT_LT(levels.levelConfig.front().mainCharacter.expLevelUp.back(),
            levels.levelConfig[29].mainCharacter.expLevelUp.back());
  EXPECT_LT(levels.levelConfig[29].mainCharacter.expLevelUp.back(),
            levels.levelConfig.back().mainCharacter.expLevelUp.back());
}

TEST_F(Content, TheRewardsAndLeaguesAreConsistent) {
  const DailyRewardConfig& daily = *Database::dailyRewardConfig();
  EXPECT_EQ(std::ssize(daily.data), daily.totalDay);
  std::vector<DayRewardConfig> days = daily.data;
  for (const LoopDayRewardConfig& loop : daily.loopData) days.insert(days.end(), loop.data.begin(), loop.data.end());
  std::vector<BoosterDefine> given = Database::adConfig()->adBooster.adBoosterDefine;
  for (const DayRewardConfig& day : days) {
    for (const RewardData& reward : day.reward) {
      if (reward.type == RewardType::Booster) given.push_back(reward.boosterType);
    }
  }
  for (const BoosterDefine kind : given) EXPECT_TRUE(Database::boosterProductConfig()->Contains(kind));

  int nextScore = 0;
  for (const auto& [tier, name] : engine::EnumMembers<LeagueTier>()) {
    const LeagueConfigData* league = Database::leaderboardConfig()->GetLeagueConfig(tier);
    ASSERT_THAT(league, NotNull()) << name;
    EXPECT_EQ(league->minScore, std::exchange(nextScore, league->maxScore)) << name;
    EXPECT_THAT(Database::Ins()->nameLeagueConfig.GetNameLeagueWithTier(tier), Not(IsEmpty())) << name;
  }

  const UserProfileConfig& profile = *Database::userProfileConfig();
  for (int id = 0; const AvatarConfigData& avatar : profile.avatarData) EXPECT_EQ(avatar.id, id++);
  for (int id = 0; const FrameConfigData& frame : profile.frameData) EXPECT_EQ(frame.id, id++);
}

}  // namespace
}  // namespace game
