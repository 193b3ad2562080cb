/*
 * Checks how start-up takes its remote configuration and level file from a loopback server, and
 * what it falls back on when an answer is broken, slow or absent. Each test sets the served files
 * or the server's manner, relaunches the game and then reads the live database, the save or the
 * number of downloads. The data folder lasts for the whole test, so the cache left by one launch
 * meets the answers given to the next.
 */
#include "data/remote/firebase_remote_handle.h"
#include "engine/assets/assets.h"
#include "startup_fixture.h"

namespace game {
namespace {

using Manner = test::TestServer::Manner;

// Served as Last-Modified when a file should pass for changed since the earlier download.
constexpr const char* kLater = "Wed, 15 Nov 2023 10:00:00 GMT";

class ServerTest : public StartupTest {
 protected:
  static std::string Sample(const std::string& name) { return engine::Assets::Read("../server/" + name); }
  /// A level file that is told from others by its first level's time limit.
  static std::string Levels(int mark) {
    Object file = Object::parse(Sample("levels.json"));
    file["levelConfig"][0]["timeLimit"] = mark;
    return file.dump();
  }
  // Reads back the mark set by Levels() from the list that the game is using, which tells whether
  // the cache, a new download or the packaged list won.
  static std::int64_t Mark() { return Database::Ins()->levelRemote->Find(1)->timeLimit; }
  // The packaged list has another type, so it is converted first and the two are compared as JSON
  // text.
  static bool UsesPackagedLevels() {
    return engine::JsonWriter::ToText(*Database::Ins()->levelRemote) ==
           engine::JsonWriter::ToText(LevelRemoteConfig(*Database::levelConfig()));
  }

  void ServeLevels(const std::string& text) {
    Serve({{"LevelConfigName", "levels.json"}});
    server.Put("/levels.json", text);
  }
  int LevelDownloadsOfAStart() {
    // The server counts GET requests but not HEAD, so merely asking for a file's time adds
    // nothing. A start that fetches the configuration and the level file counts 2 and gives 1; one
    // that uses its cache gives 0.
    server.downloads = 0;
    Start();
    return server.downloads - 1;  // the remote configuration is always fetched
  }
};

TEST_F(ServerTest, TheSampleServerTurnsAdsOnAndChangesTheLevelThatIsPlayed) {
  Serve(Object::parse(Sample("remote_config.json")));
  server.Put("/levels.json", Sample("levels.json"));
  Launch();
  Play("set /tutorialStep 99\nuntil HouseAd\ntap HouseAd/Close\nuntil scene Game\nuntil gone SplashView");
  EXPECT_TRUE(Rules().adInters.status && Rules().adBanner.status && Rules().adAppOpen.status);
  EXPECT_TRUE(Scene::FindByName("lagoon_2"));
}

TEST_F(ServerTest, TheSampleLevelFileListsTheWholeRoadThatTheGameShips) {
  Start();
  std::vector<int> served, packaged;
  const Object sample = Object::parse(Sample("levels.json"));
  for (const Object& level : sample["levelConfig"]) served.push_back(level["level"]);
  for (const LevelConfigData& level : Database::levelConfig()->levelConfig) packaged.push_back(level.level);
  EXPECT_EQ(served, packaged);
}

TEST_F(ServerTest, TheLevelFileIsDownloadedOnlyWhenItChangedOrTheCacheIsUseless) {
  ServeLevels(Levels(71));
  EXPECT_EQ(LevelDownloadsOfAStart(), 1);
  EXPECT_EQ(LevelDownloadsOfAStart(), 0);
  EXPECT_EQ(Mark(), 71);

  server.Put("/levels.json", Levels(72), kLater);
  EXPECT_EQ(LevelDownloadsOfAStart(), 1);
  EXPECT_EQ(Mark(), 72);

  // Cuts the cached file short while the server's copy keeps its time. An unchanged time alone
  // must not keep the game from downloading again.
  std::ofstream(File("levelConfig.txt")) << "{\"levelConfig\": [";
  EXPECT_EQ(LevelDownloadsOfAStart(), 1);
  EXPECT_EQ(Mark(), 72);

  // Another file named by the remote configuration, of the same time as the one before it.
  server.Put("/other.json", Levels(73), kLater);
  Serve({{"LevelConfigName", "other.json"}});
  EXPECT_EQ(LevelDownloadsOfAStart(), 1);
  EXPECT_EQ(LevelDownloadsOfAStart(), 0);
  EXPECT_EQ(Mark(), 73);
}

TEST_F(ServerTest, ABadAnswerNeverReplacesAGoodCache) {
  ServeLevels(Levels(71));
  Start();
  // The stored time has to stand along with the levels: if a bad answer moved it, a later start
  // could take the old cache for the newer file.
  const std::int64_t updateTime = Save().levelConfigUpdateTime;
  const auto expectCacheStands = [&] {
    Start();
    EXPECT_EQ(Mark(), 71);
    EXPECT_EQ(Save().levelConfigUpdateTime, updateTime);
  };
  // From text that is no JSON, through a missing and an empty list, to a level number of the wrong
  // type.
  for (const char* garbage : {"<html>", "{}", R"({"levelConfig": []})", R"({"levelConfig": [{"level": "one"}]})"}) {
    SCOPED_TRACE(garbage);
    server.Put("/levels.json", garbage, kLater);
    expectCacheStands();
  }
  // The file itself is now good and newer, so only the server's manner can keep 72 from replacing
  // 71.
  server.Put("/levels.json", Levels(72), kLater);
  for (const Manner manner : {Manner::WithAnError, Manner::WithHalfABody}) {
    server.manner = manner;
    expectCacheStands();
  }
}

TEST_F(ServerTest, ASilentServerHoldsStartUpOnlyForTheTwoBounds) {
  ServeLevels(Levels(71));
  server.manner = Manner::Silently;
  settings["startup"]["levelListWaitSeconds"] = 0.5;
  Start();
  // The wait for the level list is cut to 0.5 seconds above; the rest is the other bound and
  // start-up's own time.
  EXPECT_NEAR(driver->Elapsed(), 5.7, 0.3);
  EXPECT_TRUE(UsesPackagedLevels());
  EXPECT_EQ(*FirebaseRemoteHandle::levelConfigName, FirebaseRemoteHandle::kDefaultLevelConfigName);
}

TEST_F(ServerTest, AFailedFetchSaysWhy) {
  settings["profile"] = "DEV";  // which logs
  Serve({{"GameTutorial", false}});
  const std::tuple<Manner, std::string, const char*> cases[] = {
      {Manner::WithAnError, "{}", "status 500"},
      {Manner::WithHalfABody, R"({"GameTutorial": false})", "partial"},
      {Manner::Well, "<html>", "not a JSON object"},
  };
  for (const auto& [manner, body, reason] : cases) {
    server.manner = manner;
    // Put() writes the raw text over what Serve() stored under the same path, since Serve() takes
    // parsed JSON and could not give out a broken body.
    server.Put("/remote_config.json", body);
    Start();
    const auto line = testing::AllOf(testing::HasSubstr("could not be fetched"), testing::HasSubstr(reason));
    EXPECT_THAT(engine::Log::Recent(), testing::Contains(testing::Field(&engine::LogLine::text, line)));
  }
}

TEST_F(ServerTest, AFullAddressPicksItsOwnBucketAndABadLocationGivesThePackagedList) {
  ServeLevels(Levels(71));
  for (const char* location : {"", "a/../../levels.json", "gs://", "gs://other/levels.json", "file:///etc/passwd"}) {
    Serve({{"LevelConfigName", location}});
    Start();
    EXPECT_TRUE(UsesPackagedLevels()) << location;
  }
  Serve({{"LevelConfigName", server.Url("/levels.json")}});
  // Has to follow Serve(), which writes the bucket's address into `settings` again. Without that
  // entry the file can be reached only through the full address.
  settings.erase("storage");
  Start();
  EXPECT_EQ(Mark(), 71);
}

TEST_F(ServerTest, AMalformedValueGivesTheDefaultsAtStartUpAndChangesNothingLater) {
  settings["remoteConfig"]["pollSeconds"] = 1;
  // The AdConfig here is valid, yet the malformed number beside it makes the whole answer void, so
  // adGold keeps its packaged value.
  Serve({{"AdConfig", {{"adGold", 4321}}}, {"LevelActivePreBooster", "soon"}});
  Start();
  EXPECT_EQ(Rules().adGold, Database::adConfig()->adGold);

  // Changes the server's answer under the running game, which picks it up by polling once a
  // second, without a relaunch.
  Serve({{"AdConfig", {{"adGold", 4321}}}, {"LevelActivePreBooster", 77}});
  driver->WaitUntil("the update", [] { return Rules().adGold == 4321; });
  Serve({{"AdConfig", "{broken"}});
  // Long enough for several polls. Both values must survive, also the 77, which the broken answer
  // does not mention at all.
  Play("wait 3");
  EXPECT_EQ(Rules().adGold, 4321);
  EXPECT_EQ(*FirebaseRemoteHandle::levelActivePreBooster, 77);
}

}  // namespace
}  // namespace game
