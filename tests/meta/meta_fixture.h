#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/database.h"
#include "data/save/leaderboard_save_data.h"
#include "data/save/user_save_data.h"
#include "engine/core/scene.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "support/game_test.h"

/// The whole game, in the lobby of a player who has finished the tutorial.
class MetaTest : public GameTest {
 protected:
  explicit MetaTest(playtest::DriverOptions options = {}) : GameTest(std::move(options)) {}

  static game::UserSaveData& Save() { return *game::UserSaveData::Ins(); }
  static game::LeaderboardSaveData& League() { return *game::LeaderboardSaveData::Ins(); }
  static game::RemoteAdConfig& Rules() { return game::Database::Ins()->remoteAdConfig; }
  static int Gold() { return Save().currency.GetValueCurrency(game::CurrencyDefine::GOLD); }
  static int Sent(std::string_view event) { return platform::Services::Get().analytics.Count(event); }
  /// The parameters of the event's last sending as the analytics file has them, or an empty object.
  nlohmann::json LastSent(std::string_view event) const {
    nlohmann::json last = nlohmann::json::object();
    std::ifstream file(driver.Options().dataDir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const auto entry = nlohmann::json::parse(line);
      if (entry["event"] == event) last = entry["params"];
    }
    return last;
  }
  static bool Shows(std::string_view name) { return playtest::Driver::Find(name).has_value(); }

  template <class T>
  static T& Find() {
    const auto found = engine::Scene::Find<T>();
    if (!found) throw std::logic_error("nothing of that kind in the scene");
    return *found;
  }

  /// Below the level at which the daily reward begins, so that the lobby opens no pop-up.
  void OpenLobby(int level = 3, int gold = 1000) {
    Save().tutorialStep = 12;
    Save().curLevel = level;
    Save().curConfig = level;
    Play("until tappable Shop");
    Save().currency.AddCurrency(game::CurrencyDefine::GOLD, gold - Gold(), false);
  }

  /// Watches the house card to its reward.
  void WatchVideo() { Play("until HouseAd/Continue\ntap HouseAd/Continue\nwait 0.3"); }
};
