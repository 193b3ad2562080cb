/*
 * Checks the splash screen and the chain of start-up steps: which scene follows, which art and
 * language are chosen, how logins are counted and when reminders are scheduled. Most tests call
 * Launch(), change the save or the database before the splash reads it, and then play on to the
 * point of interest. The last test builds a chain of its own inside a launched game.
 */
#include "engine/assets/strings.h"
#include "engine/core/calendar.h"
#include "platform/services/notifications.h"
#include "startup/steps/service_init.h"
#include "startup_fixture.h"

namespace game {
namespace {

using SplashTest = StartupTest;

TEST_F(SplashTest, WithoutAServerItWaitsForNothingAndCountsEachLogin) {
  Start();
  EXPECT_LT(driver->Elapsed(), 0.5);
  EXPECT_FALSE(Log::IsEnabled());
  EXPECT_FALSE(Shows("OpenConsole"));
  Play("wait 0.5\nexpect SplashView/Loading Loading...100%");
  EXPECT_EQ(std::tuple(Sent("game_start"), Sent("ps_first_open")), std::tuple(1, 1));

  Save().ads.loseStreak = 3;
  Start();
  // Events are counted per run, so game_start is 1 again, while the first open is not repeated
  // because the save already exists.
  EXPECT_EQ(std::tuple(Sent("game_start"), Sent("ps_first_open")), std::tuple(1, 0));
  // The second login raises the amount to 2 and clears the lose streak of 3 set before the
  // relaunch.
  EXPECT_EQ(std::tuple(Save().playTime.loginAmount, Save().ads.loseStreak), std::tuple(2, 0));
}

TEST_F(SplashTest, TheSaveAndTheTutorialSwitchChooseTheNextScene) {
  Serve({{"GameTutorial", false}});
  Launch();
  Play("until scene Game\nuntil gone SplashView");

  // Takes the tutorial switch out of the configuration again. The progress set in the save now
  // decides, and it has to be set before the splash screen chooses the scene.
  Serve(Object::object());
  Launch();
  Play("set /tutorialStep 12\nset /curLevel 2\nset /curConfig 2\nuntil scene Lobby\nuntil gone SplashView");
}

TEST_F(SplashTest, AFirstLevelWithoutAMapIsReportedAndNotEntered) {
  Launch();
  Database::mapConfig()->map.clear();
  // Puts the tutorial behind the player while the level stays the first, which would lead to the
  // Game scene if there were a map.
  Save().tutorialStep = 12;
  EXPECT_THAT([this] { Play("until scene Game"); },
              testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("map of the first level")));
  EXPECT_EQ(Scene::Name(), "Lobby");
}

TEST_F(SplashTest, TheArtFollowsTheSavedThemeOrIsTheFirst) {
  for (const Theme theme : {Theme::Noel, Theme::None}) {
    Launch();
    Save().theme = theme;
    Play("until SplashView");
    EXPECT_EQ(Shows("SplashView/Noel/Logo"), theme == Theme::Noel);
    // Exactly one logo may show: the normal one stands in for each theme but Noel, None included.
    EXPECT_NE(Shows("SplashView/Normal/Logo"), theme == Theme::Noel);
  }
}

TEST_F(SplashTest, TheFirstScenesOwnArtIsLeftOutWhileTheSplashScreenCoversIt) {
  for (const Theme theme : {Theme::Normal, Theme::Noel}) {
    Launch();
    Save().theme = theme;
    Play("until SplashView");
    EXPECT_TRUE(Shows(theme == Theme::Noel ? "SplashView/Noel/Logo" : "SplashView/Normal/Logo"));
    EXPECT_FALSE(Shows("FirstCanvas/Normal/Logo") || Shows("FirstCanvas/Noel/Logo"));
  }
}

TEST_F(SplashTest, OnlyTheFirstLaunchTakesTheDevicesLanguage) {
  setenv("LANGUAGE", "de", 1);
  Start();
  EXPECT_EQ(engine::Strings::Locale(), "de");
  // The environment still says "de", so "en" can come only from the choice in the save.
  Save().userInfo.idxLanguage = 0;
  Start();
  EXPECT_EQ(engine::Strings::Locale(), "en");
  // The environment belongs to the whole test process, and later tests would start in German
  // without this.
  unsetenv("LANGUAGE");
}

TEST_F(SplashTest, EachLossOfFocusReplacesTheRemindersInTheCurrentLanguage) {
  const auto pending = [] { return platform::Services::Get().notifications.Pending(); };
  Start();
  const auto& configured = Database::notificationConfig()->lstNotify;
  Play("focus off\nfocus on");
  const std::string english = pending().at(0).text;
  engine::Strings::SetLocale("es");
  Play("focus off");
  // This is the second loss of focus. Had it added to the first one's reminders, there would be
  // twice as many as configured.
  ASSERT_EQ(pending().size(), configured.size());
  EXPECT_NE(pending()[0].text, english);
  // The configured time is in hours: 0.5 would give 1800 seconds from now.
  EXPECT_EQ(pending()[0].fireTime - engine::Calendar::Now(), std::llround(configured[0].time * 3600));
  EXPECT_EQ(platform::Services::Get().notifications.Channels().size(), configured.size());

  settings["profile"] = "DEV";
  Start();
  Play("focus off");
  EXPECT_EQ(pending().at(1).fireTime - engine::Calendar::Now(), 120);
}

TEST_F(SplashTest, TheChainRunsInOrderAndOutlivesAStepThatThrows) {
  // The object's name selects the behaviour: "quick" completes inside SetUp(), "broken" throws
  // after its callback is stored, and "slow" stays open until the test completes it.
  struct Step : InitProcess {
    void SetUp(Callback<> onDone) override {
      InitProcess::SetUp(std::move(onDone));
      if (GetObject().Name() == "broken") throw std::runtime_error("on purpose");
      if (GetObject().Name() == "quick") onInitComplete();
    }
  };
  Launch();
  auto& holder = engine::Object::Create("Holder").Add<ServiceInit>();
  for (const char* name : {"quick", "slow", "broken", "quick"}) {
    holder.allProcess.emplace_back(holder.GetObject().AddChild(name).Add<Step>());
  }
  std::string calls;
  holder.SetUp({holder, [&] { calls += "step "; }}, {holder, [&] { calls += "done"; }});
  // Only the first step has completed; "slow" holds back the two behind it.
  EXPECT_EQ(calls, "step ");
  holder.allProcess[1]->onInitComplete();
  // Completing "slow" adds its own step, then one for "broken", whose exception counts as its
  // completion, and one for the last "quick". Only then does the final callback run.
  EXPECT_EQ(calls, "step step step step done");
  // Taking the fault also removes it from the log; left there, the listener in the test program's
  // main() would fail this test.
  EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("on purpose")));
}

}  // namespace
}  // namespace game
