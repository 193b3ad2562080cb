/*
 * Drives the settings loader, the command line parser and the services that Start() returns, then
 * checks what they leave behind: files in the fixture's folder and the requests listed by
 * ShellRequests(). A test that changes the fixture's settings does so before Start(), and the
 * notification test relies on the list of requests being empty again after a new Start(). Tests
 * that start twice on the same folder look at what survives from one run to the next.
 */
#include <fstream>
#include <thread>

#include "engine/core/calendar.h"
#include "platform/device/data_folder.h"
#include "platform/device/device.h"
#include "platform/platform_fixture.h"
#include "platform/save/file_system.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/services/review.h"

namespace platform {
namespace {

class ServicesTest : public PlatformFixture {
 protected:
  // Writes the text to mine.json, replacing what an earlier call left there, and loads it over
  // settings.json. An exception from Settings::Load() reaches the caller, which the test of
  // mistakes depends on.
  Settings Overlaid(const std::string& text) {
    FileSystem::Real().Replace(folder.Path() / "mine.json", text);
    return Settings::Load(engine::Assets::PathOf("settings.json"), folder.Path() / "mine.json");
  }
};

TEST_F(ServicesTest, AnOverlayChangesOnlyWhatItNames) {
  const Settings mine = Overlaid(R"({"ads": {"cardSeconds": 0.5}, "storage": {"servers": {"gs://a": "http://b"}}})");
  EXPECT_EQ(mine.ads.cardSeconds, 0.5f);
  // The overlay has an "ads" object without units, so this fails if nested objects are replaced
  // whole instead of merged key by key.
  EXPECT_EQ(mine.ads.units.reward, settings.ads.units.reward);
  EXPECT_EQ(mine.storage.servers.at("gs://a"), "http://b");
}

TEST_F(ServicesTest, AMistakeInAnOverlayNamesTheFileAndTheKeyButNoSecret) {
  // Each overlay is paired with the message expected after the path and ": ". The last text breaks
  // off inside a string after 29 bytes, so the error is at byte 30, just past its end.
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"ads": {"cardSecs": 1}})", R"("ads.cardSecs" is not a setting)"},
      {R"({"ads": {"cardSeconds": "1"}})", R"("ads.cardSeconds" must be of type number, not string)"},
      {R"({"network": {"maxBytes": -1}})", R"("network.maxBytes" must be above 0 and at most 1e9)"},
      {R"({"testers": [1]})", R"("testers" must hold texts only)"},
      {R"({"profile": "dev"})", R"("profile" must be DEV or PRODUCTION)"},
      {R"({"remoteConfig": {"url": "file:///a"}})", R"("remoteConfig.url" must begin with http:// or https://)"},
      {R"({"save": {"password": "secret"}})", R"("save.password" must be 15 letters)"},
      {R"({"save": {"password": "secret)", "is not valid JSON (at byte 30)"},
  };
  for (const auto& [text, message] : mistakes) {
    try {
      Overlaid(text);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& error) {
      // Comparing the whole message, not a part of it, is what proves that the rejected password
      // is not quoted.
      EXPECT_EQ(error.what(), (folder.Path() / "mine.json").string() + ": " + message);
    }
  }
}

TEST(CommandLineTest, ReadsOptionsAndRefusesNonsense) {
  const auto parse = [](std::vector<const char*> words) {
    // Stands where argv holds the program's name, so the words under test begin at index 1.
    words.insert(words.begin(), "tidegulp");
    return ParseCommandLine(static_cast<int>(words.size()), words.data());
  };
  const auto options = std::get<Options>(parse({"--size", "540x960", "--data-dir", "my saves", "--fullscreen"}));
  EXPECT_EQ(options.size.value().height, 960);
  EXPECT_EQ(options.dataDir, "my saves");
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(std::get<int>(parse({"--version"})), 0);
  // In turn: no separator, no height, zero sides, a third number and a negative width.
  for (const char* size : {"540", "540x", "0x0", "540x960x2", "-540x960"}) {
    EXPECT_NE(std::get<int>(parse({"--size", size})), 0) << size;
  }
}

TEST_F(ServicesTest, ADataFolderServesOneCopyAtATimeAndKeepsItsIdentifier) {
  const std::string identifier = Start().device.UniqueIdentifier();
  // The services from Start() are still running and hold the folder, so a second holder must be
  // refused.
  EXPECT_THROW(DataFolder second(folder.Path()), std::runtime_error);
  EXPECT_EQ(Start().device.UniqueIdentifier(), identifier);
  // The unnamed stream is closed at the end of this statement, so "abc" is on disk before the next
  // Start() reads it. A damaged identifier must give way to one of full length.
  std::ofstream(folder.Path() / "device_id") << "abc";
  EXPECT_EQ(Start().device.UniqueIdentifier().size(), identifier.size());
}

TEST_F(ServicesTest, AnalyticsKeepTheOrderOfValuesAndStayUnderTheCap) {
  settings.analytics.maxBytes = 1000;
  const auto file = folder.Path() / "analytics.jsonl";
  // The keys are deliberately out of alphabetical order: a sorted container would write a, m, z
  // and fail the comparison.
  Start().analytics.LogEvent("gold_use", {{"z", std::int64_t{-5}}, {"a", "sh\"op"}, {"m", 0.5}});
  EXPECT_EQ(FileSystem::Real().Read(file), R"({"event":"gold_use","params":{"z":-5,"a":"sh\"op","m":0.5}})"
                                           "\n");
  // A line takes over 40 bytes, so 100 of them exceed the cap of 1000 several times over. The byte
  // 0xff is not valid UTF-8 and must not make logging throw.
  for (int i = 0; i < 100; ++i) services->analytics.LogEvent("tick", {{"not UTF-8", "\xff"}});
  EXPECT_LE(file_size(file) + file_size(WithSuffix(file, ".1")), 1000U);
}

TEST_F(ServicesTest, ANotificationIsPostedOnceWhenDueAndOnlyWithPermission) {
  for (const bool allowed : {true, false}) {
    settings.notifications.allowed = allowed;
    Notifications& notifications = Start().notifications;
    notifications.RegisterChannel({"daily", "Daily", "", "", 3});
    notifications.Send({"Hello", "Come back", "icon_1", "icon_0", engine::Calendar::Now() + 60, "daily"});
    Frame();
    EXPECT_TRUE(ShellRequests().empty());
    // Moves the clock to the due time instead of waiting. The first frame after it may post, and
    // the second shows that nothing is posted again.
    engine::Calendar::Set(engine::Calendar::NowPrecise() + 60);
    Frame();
    Frame();
    EXPECT_EQ(ShellRequests(), std::vector<std::string>(allowed ? 1 : 0, "notify Hello: Come back"));
  }
}

TEST_F(ServicesTest, InAWindowTheCheckOfTheNetworkLibraryIsAnsweredByALaterUpdate) {
  Services windowed(Options{.dataDir = folder.Path()}, settings);
  const auto check = windowed.CheckDependencies();
  // The check finishes inside Update(), so the loop has to keep calling it. It gives up after 500
  // waits of 10 ms, about 5 seconds.
  for (int wait = 0; wait < 500 && !check.Done(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    windowed.Update(kFrame);
  }
  EXPECT_TRUE(check.Succeeded()) << check.Error();
}

TEST_F(ServicesTest, EmptyAddressesOpenNothing) {
  Start().device.OpenNotificationSettings();
  EXPECT_FALSE(services->review.RequestReviewFlow().Succeeded());
  EXPECT_TRUE(ShellRequests().empty());

  settings.links.review = "https://example.org/review";
  Review& review = Start().review;
  review.LaunchReviewFlow(review.RequestReviewFlow().Value());
  EXPECT_EQ(ShellRequests(), std::vector<std::string>{"open https://example.org/review"});
}

TEST_F(ServicesTest, AHeadlessRunKeepsOnlyTheLatestRequests) {
  Shell& shell = Start().shell;
  for (int i = 0; i < 100; ++i) shell.OpenUrl("https://example.org/" + std::to_string(i));
  ASSERT_EQ(ShellRequests().size(), HeadlessShell::kKeptRequests);
  // Requests 0 to 99 were made and the oldest one kept is 36, which leaves 99 - 36 + 1 = 64.
  EXPECT_EQ(ShellRequests().front(), "open https://example.org/36");
  EXPECT_EQ(ShellRequests().back(), "open https://example.org/99");
}

}  // namespace
}  // namespace platform
