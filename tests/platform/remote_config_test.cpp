/*
 * Fetches JSON settings from a local server and checks when they take effect. Fetched values wait
 * until Activate makes them current over the defaults, and they are stored for the next run
 * against the same address. Bad answers, a silent server and polling are produced by changing the
 * server's manner or its file while frames run. Starting the services again on the same data
 * folder plays a later run.
 */
#include "platform/services/remote_config.h"

#include "platform/platform_fixture.h"
#include "support/test_server.h"

namespace platform {
namespace {

using Manner = test::TestServer::Manner;

class RemoteConfigTest : public PlatformFixture {
 protected:
  // Start is left to the tests, because they change timeouts, limits or polling first, and the
  // services take the settings at Start.
  void SetUp() override {
    server.Put("/config.json", R"({"Theme": 1, "Tutorial": false, "Name": "a.txt", "Ads": {"on": true}, "Tap": 0.5})");
    settings.remoteConfig.url = server.Url("/config.json");
  }

  test::TestServer server;
};

TEST_F(RemoteConfigTest, FetchedValuesWaitForActivationAndOutliveTheRun) {
  RemoteConfig& config = Start().remoteConfig;
  config.SetDefaults({{"Theme", "0"}, {"Other", "x"}});
  EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Pending);
  EXPECT_TRUE(Finish(config.Fetch()).Succeeded());
  // The server says 1, but the default of 0 holds until Activate.
  EXPECT_EQ(config.AllValues().at("Theme").LongValue(), 0);
  EXPECT_TRUE(config.Activate());
  // Nothing was fetched since the first call, so there is nothing new to activate.
  EXPECT_FALSE(config.Activate());
  EXPECT_EQ(config.AllValues().at("Other").StringValue(), "x");

  // Start destroys the earlier services, and `config` with them, so from here on the object is
  // reached through `services`. No defaults are set in this run: the values come from the stored
  // ones.
  const ConfigValues values = Start().remoteConfig.AllValues();
  EXPECT_EQ(services->remoteConfig.LastFetchStatus(), FetchStatus::Success);
  EXPECT_EQ(values.at("Theme").LongValue(), 1);
  EXPECT_FALSE(values.at("Tutorial").BooleanValue());
  EXPECT_EQ(values.at("Name").StringValue(), "a.txt");
  // A nested object is handed over as compact JSON text, without the server's spaces.
  EXPECT_EQ(values.at("Ads").StringValue(), R"({"on":true})");
  EXPECT_EQ(values.at("Tap").DoubleValue(), 0.5);
  // 0.5 is not a whole number and is refused rather than rounded.
  EXPECT_THROW(values.at("Tap").LongValue(), std::invalid_argument);
  EXPECT_THROW(values.at("Name").BooleanValue(), std::invalid_argument);

  settings.remoteConfig.url = "";
  EXPECT_TRUE(Start().remoteConfig.AllValues().empty()) << "another server's values do not apply";
  EXPECT_FALSE(services->remoteConfig.Fetch().Error().empty()) << "with no address the fetch fails at once";
}

TEST_F(RemoteConfigTest, EveryBadAnswerFailsAndLeavesTheActiveValues) {
  // The body limit lies between two of the answers below: the one padded with 600000 spaces
  // exceeds it, while the nested lists of some 200000 bytes stay under it and must be refused for
  // their content.
  settings.network = {.timeoutSeconds = 0.5f, .maxBytes = 500'000};
  RemoteConfig& config = Start().remoteConfig;
  Finish(config.Fetch());
  config.Activate();
  const ConfigValues good = config.AllValues();

  // Valid by itself, so answers built on it must fail for the way they arrive. Padded to 112
  // characters, its first half still holds the complete JSON, and only the missing rest shows that
  // the body was cut.
  const std::string fine = R"({"Theme": 2})";
  const std::pair<Manner, std::string> answers[] = {
      {Manner::WithAnError, fine},
      {Manner::WithHalfABody, fine + std::string(100, ' ')},
      {Manner::Well, "<html>"},
      {Manner::Well, "[1, 2]"},
      {Manner::Well, ""},
      {Manner::Well, fine + std::string(600'000, ' ')},
      {Manner::Well, R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
      {Manner::Silently, fine},
  };
  for (const auto& [manner, body] : answers) {
    SCOPED_TRACE(body.substr(0, 20));
    server.manner = manner;
    server.Put("/config.json", body);
    EXPECT_FALSE(Finish(config.Fetch()).Succeeded());
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_FALSE(config.Activate());
    // Neither the failed fetch nor the call to Activate may have touched the values in use.
    EXPECT_EQ(config.AllValues(), good);
  }
}

TEST_F(RemoteConfigTest, ASlowServerHoldsUpNeitherFramesNorQuitting) {
  server.manner = Manner::Silently;
  const auto slow = Start().remoteConfig.Fetch();
  for (int frame = 0; frame < 10; ++frame) Frame();
  // Ten frames have run while the request hung, which shows that Update does not wait for it.
  EXPECT_FALSE(slow.Done());
  server.manner = Manner::Well;
  EXPECT_TRUE(Finish(slow).Succeeded());

  server.manner = Manner::Silently;
  services->remoteConfig.Fetch();
  // Another request is hanging at this point. Destroying the services has to give it up and not
  // sit out the server's silence.
  const auto before = std::chrono::steady_clock::now();
  services.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

TEST_F(RemoteConfigTest, PollingReportsChangesAndErrorsOnly) {
  settings.remoteConfig.pollSeconds = 0.1f;
  RemoteConfig& config = Start().remoteConfig;
  Finish(config.Fetch());
  config.Activate();
  std::vector<std::string> updates;
  config.onConfigUpdate.Add(engine::Owner::Application(), [&](const std::string& error) { updates.push_back(error); });
  // Beyond the first fetch these are polls that found the same content, so none of them may
  // report.
  ASSERT_TRUE(RunUntil([&] { return server.downloads >= 4; }));
  EXPECT_TRUE(updates.empty());

  server.Put("/config.json", R"({"Theme": 0})");
  ASSERT_TRUE(RunUntil([&] { return updates.size() == 1; }));
  // An empty text stands for a change, any other for an error.
  EXPECT_EQ(updates[0], "");
  // No Fetch is called here: the poll that found the change has already brought the values, and
  // they wait for activation like fetched ones.
  EXPECT_TRUE(config.Activate());
  // The new set replaces the old one as a whole, so keys the server no longer sends are gone.
  EXPECT_EQ(config.AllValues(), (ConfigValues{{"Theme", "0"}}));

  server.manner = Manner::WithAnError;
  ASSERT_TRUE(RunUntil([&] { return updates.size() == 2; }));
  EXPECT_EQ(updates[1], "The server answered with status 500");
}

}  // namespace
}  // namespace platform
