#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/database.h"
#include "data/save/local_save_data.h"
#include "data/save/user_save_data.h"
#include "platform/save/key_value_file.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace game {

/// The game's services and an empty scene. Tests put in the configuration that they need, not to depend on its tuning.
class DataTest : public GameTest {
 protected:
  DataTest() { driver.SkipFirstScene(); }

  static UserSaveData& Save() { return *UserSaveData::Ins(); }
  static platform::KeyValueFile& File() { return platform::Services::Get().SaveFile(LocalSaveData::saveName); }

  void Restart() {
    driver.Restart();
    driver.SkipFirstScene();
  }

  /// Starts again, with `text` as the stored entry.
  void RestartWith(std::string_view id, const std::string& text) {
    Restart();
    File().Save(id, text);
    Restart();
  }

  /// Replaces the packaged levels by copies of the first, with these numbers.
  static void UseLevels(const std::vector<int>& numbers) {
    auto& levels = Database::levelConfig()->levelConfig;
    levels.assign(numbers.size(), LevelConfigData(levels.front()));
    for (std::size_t i = 0; i < numbers.size(); ++i) levels[i].level = numbers[i];
  }

  /// The parameters of each sending of the event, as the analytics file has them.
  std::vector<std::string> Sent(const std::string& event) const {
    std::vector<std::string> sendings;
    std::ifstream file(driver.Options().dataDir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const auto entry = nlohmann::ordered_json::parse(line);
      if (entry["event"] == event) sendings.push_back(entry["params"].dump());
    }
    return sendings;
  }
};

}  // namespace game
