#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/assets/json.h"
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

}  // namespace
}  // namespace game
