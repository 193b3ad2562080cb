/*
 * Gathers the draw list of a faded image and checks its corners. Half opacity rounds from 127.5 to
 * 128 at the top, while the bottom keeps the same red, green and blue with an alpha of 0, so that
 * the fade changes in opacity alone.
 */
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using GraphicTest = UiTest;

TEST_F(GraphicTest, AFadeIsItsWholeColourAlongItsTopEdgeAndClearAlongItsBottom) {
  AddRect(canvas, "Shade").AlongTop(200).Add<Image>(Color::Hex(0x102030, 0.5f)).FadeDown();
  RunFrames(1);
  Renderer renderer;
  const auto batches = renderer.Gather().Batches();
  ASSERT_EQ(batches.size(), 1u);
  const DrawList::Batch& fade = batches.front();
  EXPECT_EQ(fade.material.texture, nullptr);
  ASSERT_EQ(fade.vertices.size(), 4u);
  // On a screen of half the reference size, the fade covers the top 100 pixels.
  for (const auto& corner : fade.vertices) {
    const bool isTop = corner.position.y < 1.f;
    EXPECT_EQ(isTop || corner.position.y > 99.f, true) << corner.position.y;
    EXPECT_EQ(corner.color, (Pixel{16, 32, 48, isTop ? std::uint8_t{128} : std::uint8_t{0}})) << corner.position.y;
  }
}

}  // namespace
}  // namespace engine::ui
