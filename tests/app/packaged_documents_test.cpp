#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "platform/save/file_system.h"
#include "support/temp_folder.h"

namespace game {
namespace {

TEST(PackagedDocumentsTest, ABrokenOneStopsTheGameBeforeItStartsAndIsNamed) {
  const std::filesystem::path packaged = engine::Assets::Folder();
  const test::TempFolder folder;
  std::filesystem::copy_file(packaged / "settings.json", folder.Path() / "settings.json");
  std::filesystem::create_directories(folder.Path() / "config" / "deep");
  platform::FileSystem::Real().Replace(folder.Path() / "config" / "deep" / "prices.json", R"({"gold": [1, 2)");
  engine::Assets::SetFolder(folder.Path());

  const platform::Options options{.dataDir = folder.Path() / "data", .headless = true};
  EXPECT_THAT([&] { Game game(options, {}); },
              testing::ThrowsMessage<engine::JsonError>(testing::StartsWith("config/deep/prices.json: ")));
  engine::Assets::SetFolder(packaged);
  EXPECT_NO_THROW(Game(options, {}));
}

/// The packaged configuration with one document changed, or removed when `text` is empty.
class BrokenConfiguration {
 public:
  BrokenConfiguration(const std::string& document, const std::string& text) {
    namespace fs = std::filesystem;
    fs::copy_file(packaged / "settings.json", folder.Path() / "settings.json");
    fs::copy(packaged / "config", folder.Path() / "config", fs::copy_options::recursive);
    const fs::path path = folder.Path() / "config" / document;
    if (text.empty()) {
      fs::remove(path);
    } else {
      platform::FileSystem::Real().Replace(path, text);
    }
    engine::Assets::SetFolder(folder.Path());
  }
  ~BrokenConfiguration() { engine::Assets::SetFolder(packaged); }

  platform::Options Options() const { return {.dataDir = folder.Path() / "data", .headless = true}; }

 private:
  const std::filesystem::path packaged = engine::Assets::Folder();
  const test::TempFolder folder;
};

TEST(PackagedDocumentsTest, AMissingOneOrAFieldOfTheWrongTypeIsOneMessageBeforeTheStart) {
  const struct {
    std::string document, text, message;
  } cases[] = {
      {"daily_reward_config.json", "", "config/daily_reward_config.json is missing"},
      {"analytics.json", "", "analytics.json"},
      {"daily_reward_config.json", R"({"levelUnlock": "four"})",
       "config/daily_reward_config.json: levelUnlock must be a number"},
      {"league_names.json", R"({"Bronze": 7})", "config/league_names.json: "},
      {"sound.json", R"({"sounds": 1})", "config/sound.json: "},
  };
  for (const auto& [document, text, message] : cases) {
    const BrokenConfiguration broken(document, text);
    try {
      Game game(broken.Options(), {});
      ADD_FAILURE() << document << " was not reported";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(message)) << document;
    }
    EXPECT_THAT(engine::Log::TakeFaults(), testing::IsEmpty()) << document << ": reported once, by the start alone";
  }
}

}  // namespace
}  // namespace game
