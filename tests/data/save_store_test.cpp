/*
 * Checks the way between the records in memory and their text in the save file, in both
 * directions. Restart ends one run and starts the next, RestartWith does so with a chosen text
 * under a key, and File() looks at the stored text beneath the records. A record is read on first
 * access, so configs that influence its repair have to be in place before Save() is called. The
 * tests also cover play time, damaged text and the script commands that reach fields by path.
 */
#include "data/data_test.h"
#include "data/save/leaderboard_save_data.h"
#include "platform/save/file_system.h"

namespace game {
namespace {

using namespace testing;
using SaveStore = DataTest;

TEST_F(SaveStore, QuittingKeepsBothRecordsInAnEncryptedFile) {
  Save().userInfo.userName = "Barnaby";
  Save().currency.AddCurrency(CurrencyDefine::GOLD, 250, false);
  Save().inventory.AddBooster(BoosterDefine::Stun, 3);
  Save().inventory.OpenFishBook("goby", false);
  Save().userDailyReward.OpenDailyReward(2, true);
  // 0.1 has no exact binary form, so the value comes back equal only if enough digits are written.
  Save().ads.loseStreakBestExp = 0.1f;
  Save().ads.quitLocalTime = Save().playTime.loginTime;  // as quitting will set it
  LeaderboardSaveData::Ins()->leaderboardData.back().userName = "Changed";
  // Taken before the restart, and compared as whole texts so that a field lost on the way shows up
  // without a check of its own.
  const std::string user = Save().Write(), league = LeaderboardSaveData::Ins()->Write();

  Restart();
  EXPECT_EQ(Save().Write(), user);
  EXPECT_EQ(LeaderboardSaveData::Ins()->Write(), league);
  // Reads the raw bytes from disk, past the store that decrypts them; neither a value nor a field
  // name may be legible.
  const auto bytes = platform::FileSystem::Real().Read(driver.Options().dataDir / "save.es3");
  EXPECT_THAT(bytes, Optional(Not(AnyOf(HasSubstr("Barnaby"), HasSubstr("curLevel")))));
}

TEST_F(SaveStore, ChangesReachTheFileOnFocusLossAndNotBefore) {
  Save().userInfo.userName = "Barnaby";
  driver.Wait(1);
  EXPECT_THAT(*File().Load(UserSaveData::kId), Not(HasSubstr("Barnaby")));
  driver.SetFocus(false);
  EXPECT_THAT(*File().Load(UserSaveData::kId), HasSubstr("Barnaby"));
}

TEST_F(SaveStore, AnAccessDoesNotTouchTheDiskAndARemovedKeyStartsAfreshInPlace) {
  UserSaveData* save = UserSaveData::Ins();
  save->curLevel = 5;
  const auto file = driver.Options().dataDir / "save.es3";
  // With the file gone, a read from disk could not give 5, and a write would bring the file back.
  std::filesystem::remove(file);
  EXPECT_EQ(Save().curLevel, 5);
  EXPECT_FALSE(std::filesystem::exists(file));

  LocalSaveData::DeleteAll();
  // The record is reset where it stands, so pointers taken earlier stay good and see the fresh
  // values.
  EXPECT_EQ(UserSaveData::Ins(), save);
  EXPECT_EQ(save->curLevel, 1);
  EXPECT_TRUE(File().Exists(UserSaveData::kId));
}

TEST_F(SaveStore, OnlyTimeInTheForegroundCountsAsPlay) {
  // The first access starts the count; without it the 90 seconds would pass before the record is
  // read and be lost. The total is 90 + 10, with the 1000 in the background left out.
  Save();
  driver.MoveCalendar(90);
  driver.SetFocus(false);
  driver.MoveCalendar(1000);
  driver.SetFocus(true);
  driver.MoveCalendar(10);
  EXPECT_EQ(Save().playTime.TotalPlayTime(), 100);

  Restart();
  driver.MoveCalendar(86400);  // before the record is read: the game was closed
  EXPECT_EQ(Save().playTime.TotalPlayTime(), 100);
  // A clock set back must not take away time already counted.
  driver.MoveCalendar(-500);
  EXPECT_EQ(Save().playTime.TotalPlayTime(), 100);
}

TEST_F(SaveStore, AnEmptyRecordIsRepairedIntoAPlayableOne) {
  RestartWith(UserSaveData::kId, R"({"iconApp": "", "currency": {"currencies": []}, "ads": null})");
  EXPECT_EQ(Save().curLevel, 1);
  EXPECT_EQ(Save().curConfig, 1);
  EXPECT_EQ(Save().iconApp, "1a");
  EXPECT_THAT(Save().currency.currencies, SizeIs(2));
  EXPECT_THAT(Save().inventory.equipBooster, SizeIs(3));
  EXPECT_THAT(Save().userInfo.userName, MatchesRegex("User[0-9a-f]{5}"));
  EXPECT_THAT(Save().inventory.GetAvatar(Save().userInfo.idAvatar), NotNull());
  EXPECT_THAT(Save().inventory.GetFrame(Save().userInfo.idFrame), NotNull());
  // Empty lists, a null and absent fields are filled in without treating the text as damaged, so
  // no copy is set aside.
  EXPECT_FALSE(File().Exists("UserSaveData.damaged-1"));
}

TEST_F(SaveStore, AnOldSaveIsGivenWhatItHadEarned) {
  RestartWith(UserSaveData::kId, R"({"curLevel": 500, "userInfo": {"idAvatar": 77},
      "inventory": {"equipBooster": [9], "fishAchievements": [{"nameFish": "goby", "progess": 2}]}})");
  // Comes after the restart but before the first Save(), because the repair looks up which levels
  // are hard when it reads the record.
  UseLevels({1, 2});
  Database::levelConfig()->Find(2)->isHardMode = true;
  const UserProfileConfig& profile = *Database::userProfileConfig();

  const UserInventory& inventory = Save().inventory;
  EXPECT_THAT(inventory.GetAvatar(profile.GetAvatarByName("goby")->id), NotNull());
  EXPECT_THAT(inventory.GetAvatar(profile.GetAvatarByName("sardine")->id), IsNull());
  EXPECT_THAT(inventory.frames, SizeIs(profile.frameData.size()));
  // The one stored booster keeps its slot and the list is filled up to three.
  EXPECT_THAT(inventory.equipBooster, ElementsAre(BoosterDefine::Stun, BoosterDefine::None, BoosterDefine::None));
  // Avatar 77 is not owned, so the last of the initial avatars takes its place.
  EXPECT_EQ(Save().userInfo.idAvatar, profile.GetInitAvatar().back()->id);
  EXPECT_EQ(Save().userDailyReward.markCanShowTutDailyReward, 1);
  EXPECT_TRUE(Save().ads.isDoneHardLevel);
}

TEST_F(SaveStore, ABadFieldCostsOnlyItselfAndTheStoredTextIsKept) {
  // The step, the ads and the first amount cannot be read, yet the 300 next to that amount in the
  // same list survives.
  const std::string damaged = R"({"curLevel": 7, "tutorialStep": "twelve", "ads": [1],
      "currency": {"currencies": [{"define": 2, "value": 1e40}, {"define": 1, "value": 300}]}})";
  RestartWith(UserSaveData::kId, damaged);
  EXPECT_EQ(Save().curLevel, 7);
  EXPECT_EQ(Save().tutorialStep, 1);
  EXPECT_EQ(Save().currency.GetValueCurrency(CurrencyDefine::GOLD), 300);

  RestartWith(UserSaveData::kId, "{\"curLevel\": 9");
  EXPECT_EQ(Save().curLevel, 1);
  // Copies are numbered, so the second damaged text does not overwrite the first.
  EXPECT_EQ(File().Load("UserSaveData.damaged-1"), damaged);
  EXPECT_EQ(File().Load("UserSaveData.damaged-2"), "{\"curLevel\": 9");
}

TEST_F(SaveStore, ScriptsReadAndWriteFields) {
  // A "-" at the end of a path appends to the list. Setting the level alone is enough: after the
  // restart curConfig has followed it to 2.
  Play("set /curLevel 2\nset /userInfo/userName Pebble\nset /inventory/newCharacter1stTimes/- ruby");
  Restart();
  Play("expect /curConfig 2\nexpect /userInfo/userName \"Pebble\"\nexpect /inventory/newCharacter1stTimes [\"ruby\"]");
  EXPECT_THROW(Play("set /curLevl 2"), playtest::Failure);
  EXPECT_THROW(Play("set /curLevel two"), playtest::Failure);
}

}  // namespace
}  // namespace game
