#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "platform/services/analytics.h"
#include "playtest/script.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

/// The whole game under settings that the test chooses. A new player's start-up ends in an empty scene in place of
/// the tutorial, so that nothing else asks for ads or changes the save.
class StartupTest : public testing::Test {
 protected:
  using Object = nlohmann::json;

  /// Quits the game if it runs, and makes it anew on the same data folder, short of its first frame.
  void Launch() {
    driver.reset();
    std::ofstream(File("settings.json")) << settings;
    driver.emplace(playtest::DriverOptions{.dataDir = folder.Path(), .settingsFile = File("settings.json")});
    engine::Catalog::Current().AddScene("Tutorial", [](engine::Object&) {});
  }
  void Start() {
    Launch();
    Play("until scene Tutorial");
  }
  void Play(const std::string& lines) {
    std::istringstream script(lines);
    playtest::RunScript(*driver, script);
  }

  /// Points the next launch at the loopback server, which gives out this remote configuration.
  void Serve(const Object& remoteConfig) {
    server.Put("/remote_config.json", remoteConfig.dump());
    settings["remoteConfig"]["url"] = server.Url("/remote_config.json");
    settings["storage"]["servers"]["gs://tidegulp"] = server.Url();
  }

  std::filesystem::path File(const std::string& name) const { return folder.Path() / name; }
  static int Sent(std::string_view event) { return platform::Services::Get().analytics.Count(event); }
  static bool Shows(std::string_view name) { return playtest::Driver::Find(name).has_value(); }
  static game::UserSaveData& Save() { return *game::UserSaveData::Ins(); }
  static game::RemoteAdConfig& Rules() { return game::Database::Ins()->remoteAdConfig; }

  test::TempFolder folder;
  test::TestServer server;
  Object settings = Object::object();
  std::optional<playtest::Driver> driver;
};
