#include "data/remote/game_image.h"

#include "data/data_test.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

using Pictures = DataTest;

TEST_F(Pictures, ThePackagedOneIsDecryptedOnceAndKeptUntilCleared) {
  const GameImage::MapLoader map[] = {{Object::Create("Stand").Add<engine::SpriteRenderer>(), "lobby_stand", 100}};
  EXPECT_FALSE(GameImage::ValidateMapImage(map));
  map[0].Display();
  const engine::Sprite shown = map[0].sprRenderer->sprite;
  ASSERT_TRUE(shown);
  EXPECT_NEAR(shown.Size().x, 8.4f, 0.01f);
  EXPECT_TRUE(GameImage::ValidateMapImage(map));
  EXPECT_EQ(GameImage::GetMapImage("lobby_stand", "ignored", 1), shown);

  GameImage::ClearMapImage();
  EXPECT_FALSE(GameImage::ValidateMapImage(map));
}

TEST_F(Pictures, BadBytesGiveNothingAndAreNotKept) {
  const std::string file = engine::Assets::Read("pictures/lobby_stand.bytes");
  constexpr std::size_t kBlock = 16;
  // Empty, a part of a block, bad padding, and good padding after a wrecked start.
  for (const std::string& bytes : {std::string(), file.substr(1), file.substr(0, 4 * kBlock), file.substr(kBlock)}) {
    EXPECT_FALSE(GameImage::GetCharacter("stand", bytes));
  }
  EXPECT_TRUE(GameImage::GetCharacter("stand", file));
}

}  // namespace
}  // namespace game
