#include "foundation/scenery/scenery.h"

#include "engine/core/screen.h"
#include "engine/host/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "foundation/scenery/scenery_look.h"
#include "foundation/scenery/world_map_road.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::DrawList;
using engine::Object;
using engine::Rect;
using engine::Vec2;

/// How many screens the batch's triangles cover. Each is half of a quad that is close to upright.
float ScreensFilled(const DrawList::Batch& batch) {
  const Rect screen{{0.f, 0.f}, engine::Screen::Size()};
  float pixels = 0;
  for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) {
      return screen.Clamp(batch.vertices[static_cast<std::size_t>(batch.indices[i + k])].position);
    };
    pixels += std::abs(engine::Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return pixels / (screen.Width() * screen.Height());
}

class SceneryTest : public EngineTest {};

TEST_F(SceneryTest, EveryChapterFillsTheViewCheaplyWhereverTheCameraLooks) {
  constexpr float kMostScreens = 4.5f;  // the sky, the water, three parallax rows and the floor
  for (const std::string_view chapter : kChapterLooks) {
    for (const auto waterLine : {std::optional<float>(), std::optional(9.f)}) {
      Restart();
      Object& camera = Object::Create("Camera");
      camera.Add<engine::Camera>().orthographicSize = 10.5f;
      BuildScenery(Object::Create("Scenery"), chapter, {{{-16.f, -15.f}, {16.f, 15.f}}, waterLine});
      RunSeconds(1);

      engine::Renderer renderer;
      for (const Vec2& place : {Vec2(0, -4.5f), Vec2(10, 4.5f), Vec2(-200, -9), Vec2(70, 20)}) {
        SCOPED_TRACE(testing::Message() << chapter << " at " << place.x << ", " << place.y);
        camera.SetPosition(place);
        const auto batches = renderer.Gather().Batches();
        // The water, the soft far layers, then the sharp near ones: the painter draws the soft ones that begin the
        // frame at a lower resolution.
        EXPECT_LE(batches.size(), 3u);
        const auto isSoft = [](const DrawList::Batch& batch) { return batch.material.soft; };
        EXPECT_TRUE(!batches.empty() && isSoft(batches.front()));
        EXPECT_TRUE(std::ranges::is_partitioned(batches, isSoft));
        float screens = 0;
        for (const DrawList::Batch& batch : batches) screens += ScreensFilled(batch);
        EXPECT_GE(screens, 0.999f);
        EXPECT_LE(screens, kMostScreens);
      }
    }
  }
}

TEST_F(SceneryTest, TheSoftLayersReachTheScreenWholeAndTheRightWayUp) {
  Object& camera = Object::Create("Camera");
  camera.Add<engine::Camera>().orthographicSize = 10.5f;
  BuildScenery(Object::Create("Scenery"), "deep", {{{-16.f, -15.f}, {16.f, 15.f}}});
  RunSeconds(1);
  const engine::Image picture = engine::Screenshot::Take();
  const SceneryLook look = SceneryLook::Load("deep");

  // Near the top the water is lighter than near the bottom, and nothing there lets the bars' or the clear colour show.
  const auto distance = [](engine::Pixel pixel, engine::Color color) {
    const engine::Pixel other = engine::Pixel::From(color);
    return std::abs(pixel.r - other.r) + std::abs(pixel.g - other.g) + std::abs(pixel.b - other.b);
  };
  for (const int x : {1, picture.width / 2, picture.width - 2}) {
    const engine::Pixel top = picture.At(x, 1);
    EXPECT_EQ(top.a, 255);
    EXPECT_LT(distance(top, look.WaterAt(0.15f)), distance(top, look.WaterAt(0.85f))) << "at " << x;
  }
}

TEST_F(SceneryTest, TheWorldMapHasRoomForTenDotsInEachChapter) {
  constexpr float kDotSize = 72;
  for (const std::string_view chapter : kChapterLooks) {
    const auto dots = WorldMapRoad(chapter, 10);
    ASSERT_EQ(dots.size(), 10u);
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_GE(engine::Distance(dots[i - 1], dots[i]), kDotSize);
  }
  EXPECT_ANY_THROW(WorldMapRoad("desert", 3));
}

}  // namespace
}  // namespace game
