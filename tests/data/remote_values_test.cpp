/*
 * Checks how fetched key and value strings turn into settings. The tests hand pairs to
 * UpdateSuccess, or report a failed fetch, and then read the values on Handle and the remote
 * copies in Database. A key missing from a later fetch generally falls back to its built-in value,
 * and an unusable value ends the update at its key. The last test covers reminder texts, which are
 * filled in from the saved level.
 */
#include "data/data_test.h"
#include "data/remote/firebase_remote_handle.h"
#include "startup/splash/splash_view.h"

namespace game {
namespace {

using namespace testing;
using Handle = FirebaseRemoteHandle;
using RemoteValues = DataTest;

TEST_F(RemoteValues, EveryKeyIsAppliedAndFallsBackWhenItIsDropped) {
  // A copy, because the update edits the skill configs in place; a reference would later be
  // compared with itself.
  const SkillConfigData dash = *Database::skillConfig()->SpeedBoostConfig();
  const auto plainValues = [] {
    return std::tuple(*SplashView::Theme, *SplashView::GameTutorialEnable, *Handle::timeShowTapToContinue,
                      *Handle::levelConfigName, *Handle::levelActivePreBooster, *Handle::forceFeatureTutorial);
  };
  ASSERT_TRUE(Handle::UpdateSuccess({
      {"AdConfig", R"({"adGold": 7, "adBooster": {"adBoosterDefine": [9]}, "unknown": []})"},
      {"Theme", "1"},
      {"GameTutorial", "false"},
      {"GameReview", R"({"rateLevel": [3]})"},
      {"TimeTapToContinue", "0.5"},
      {"LevelConfigName", "levels.txt"},
      {"SkillFishConfig", R"({"skillConfig": [{"skillType": 1, "countdown": 33, "iconSpr": "x"}, {"skillType": 8}]})"},
      {"LevelActivePreBooster", "9"},
      {"ForceFeatureTutorial", "true"},
  }));
  const Database& hub = *Database::Ins();
  EXPECT_THAT(plainValues(), FieldsAre(Theme::Noel, false, 0.5f, "levels.txt", 9, true));
  EXPECT_EQ(hub.remoteAdConfig.adGold, 7);
  EXPECT_EQ(hub.remoteAdConfig.adQuantity.quantity, 0) << "the value replaces the rules as a whole";
  EXPECT_THAT(hub.remoteAdConfig.adBooster.adBoosterDefine, ElementsAre(BoosterDefine::Stun));
  EXPECT_TRUE(hub.ratingRemote.Have(3));
  // Skill entries are merged into the existing config: the countdown of 33 is taken, as the end of
  // this test shows, but the icon sent as "x" is not.
  EXPECT_EQ(Database::skillConfig()->SuckConfig()->iconSpr, "ui/suck");
  EXPECT_EQ(Database::skillConfig()->SpeedBoostConfig()->countdown, dash.countdown);

  // An empty fetch is a success too, and it is what sends the dropped keys back to their defaults.
  ASSERT_TRUE(Handle::UpdateSuccess({}));
  EXPECT_THAT(plainValues(), FieldsAre(Theme::Normal, true, 2.f, Handle::kDefaultLevelConfigName, 2, false));
  EXPECT_EQ(hub.remoteAdConfig.adGold, Database::adConfig()->adGold);
  EXPECT_EQ(hub.ratingRemote.rateLevel, Database::ratingOriginConfig()->rateLevel);
  // Unlike the other values, a merged skill countdown survives the loss of its key.
  EXPECT_EQ(Database::skillConfig()->SuckConfig()->countdown, 33);
}

TEST_F(RemoteValues, TheLockIgnoresTheLevelKeys) {
  Database::globalConfig()->lockRemoteLevel = true;
  // The unreadable GameReview value does not fail the update, so under the lock it is not even
  // parsed. The level name is left empty here; the default arrives with UpdateFailed.
  EXPECT_TRUE(Handle::UpdateSuccess({{"GameReview", "nonsense"}, {"LevelConfigName", "levels.txt"}}));
  EXPECT_EQ(*Handle::levelConfigName, "");
  Handle::UpdateFailed();
  EXPECT_EQ(*Handle::levelConfigName, Handle::kDefaultLevelConfigName);
}

TEST_F(RemoteValues, AHostileValueStopsAtItsKeyAndIsNamed) {
  // Each row is unusable in its own way: broken JSON, a wrong type, a number too large for its
  // field, or one out of range. The 100000 open brackets would exhaust the stack of a recursive
  // parser that has no depth limit.
  const std::pair<const char*, std::string> cases[] = {
      {"AdConfig", "{"},
      {"AdConfig", "null"},
      {"AdConfig", std::string(100000, '[')},
      {"AdConfig", R"({"adGold": "lots"})"},
      {"AdConfig", R"({"timeBetween2AdGold": 9e18})"},
      {"AdConfig", R"({"adQuantity": {"quantity": 1000000}})"},
      {"AdConfig", R"({"adGold": -100})"},
      {"AdConfig", R"({"adQuantity": {"adReward": -50}})"},
      {"AdConfig", R"({"adQuantity": {"bigReward": -1}})"},
      {"Theme", "99999999999"},
      {"GameTutorial", "perhaps"},
      {"GameReview", R"({"rateLevel": 3})"},
      {"TimeTapToContinue", "nan"},
      {"TimeTapToContinue", "1e300"},
      {"SkillFishConfig", R"({"skillConfig": [{"duration": 1e30}]})"},
      {"LevelActivePreBooster", ""},
  };
  // The check below reads the last log entry, which has to name the failing key.
  Log::SetEnabled(true);
  for (const auto& [key, value] : cases) {
    // The second pair is good but comes after the bad one, so its staying false shows that the
    // update stopped there.
    EXPECT_FALSE(Handle::UpdateSuccess({{key, value}, {"ForceFeatureTutorial", "true"}})) << value.substr(0, 60);
    EXPECT_THAT(Log::Recent().back().text, HasSubstr(key));
    EXPECT_FALSE(*Handle::forceFeatureTutorial);
    EXPECT_EQ(Database::Ins()->remoteAdConfig.adGold, Database::adConfig()->adGold);
  }
  EXPECT_EQ(*Handle::timeShowTapToContinue, 2) << "the keys before a bad one stay applied";
}

TEST_F(RemoteValues, RemindersNameTheLevel) {
  Save().curLevel = 7;
  NotificationConfig config;
  NotificationConfigData& reminder = config.lstNotify.emplace_back();
  reminder.content.defaultContent = "# and # of ?";
  // Both "#" marks become 7 + 1 = 8, the saved level plus the rule's offset. A rule of kind None
  // leaves its mark in the text.
  reminder.replaceContent = {{ReplayDefine::Level, "", 0}, {ReplayDefine::Level, "#", 1}, {ReplayDefine::None, "?", 0}};
  NotificationConvert ready{std::vector<NotificationConvertData>(2)};
  ready.UpdateData(config);
  EXPECT_THAT(ready.data, ElementsAre(Field(&NotificationConvertData::content, "8 and 8 of ?"), _));
}

}  // namespace
}  // namespace game
