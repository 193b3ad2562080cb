#include "engine/host/texture_cache.h"

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/template.h"
#include "engine/host/open_gl.h"
#include "engine/host/painter.h"
#include "engine/host/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr const char* kPictures[] = {"a.png", "b.png"};
// Each picture on the device with its three smaller levels: 8 × 8 pixels whole, 4 × 4 as the copy at half the size.
constexpr std::size_t kWholeBytes = 256 + 64 + 16 + 4;
constexpr std::size_t kSmallBytes = 64 + 16 + 4 + 1;
constexpr Pixel kOpaque{200, 120, 40, 255};

/// Two scenes that show two packaged pictures, each of which comes with its copy at half the size, and a graphics
/// device without a display.
class TextureCacheTest : public EngineTest {
 protected:
  TextureCacheTest() {
    for (const char* name : kPictures) {
      Image(8, 8, kOpaque).SavePng(folder.Path() / name);
      Image(4, 4, kOpaque).SavePng(folder.Path() / (std::string(name, 1) + ".small.png"));
    }
  }
  ~TextureCacheTest() override { Assets::SetFolder(packaged); }

  /// Loads the scene and runs it until it is drawn.
  const DrawList& Enter(const char* scene) {
    Assets::SetFolder(folder.Path());
    Catalog::Current().AddScene(scene, [](Object& root) {
      root.AddChild("Camera").Add<Camera>();
      for (const char* name : kPictures) {
        root.AddChild(name).Add<SpriteRenderer>().sprite = Sprite(Texture::FromAsset(name), 1.f);
      }
    });
    Scene::Load(scene);
    RunFrames(2);
    return renderer.Gather();
  }

  static void Paint(TextureCache& cache, const DrawList& list) {
    cache.DropUnused(list);
    cache.Prefetch(list);
  }

  const std::filesystem::path packaged = Assets::Folder();
  const test::TempFolder folder;
  Renderer renderer;
  struct Device {
    bool isOffscreen = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SdlVideo video{"no video"};
    SdlPtr<SDL_Window> window = Created(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), "no window");
    SdlPtr<SDL_Renderer> device = Painter::OpenDevice(*window, false);
  } device;
};

TEST_F(TextureCacheTest, AFirstSceneBuiltBeforeTheCacheStartsFromTheSmallCopiesAndTheNextFromTheWholePictures) {
  const DrawList& first = Enter("First");
  TextureCache cache(*device.device, true);
  Paint(cache, first);
  EXPECT_EQ(cache.Bytes(), 2 * kSmallBytes);

  Paint(cache, Enter("Second"));
  EXPECT_EQ(cache.Bytes(), 2 * kWholeBytes);
}

TEST_F(TextureCacheTest, WhatIsReadAheadGoesToACacheThatMayShowSmallCopies) {
  for (const bool mayShowSmallCopies : {true, false}) {
    {
      const DrawList& first = Enter("First");
      TextureCache::ReadAhead(first);
      TextureCache cache(*device.device, mayShowSmallCopies);
      Paint(cache, first);
      EXPECT_EQ(cache.Bytes(), 2 * (mayShowSmallCopies ? kSmallBytes : kWholeBytes)) << mayShowSmallCopies;
    }
    Restart();
  }
}

// The device is given the pictures from files in another order than SDL's, with their smaller levels.
TEST_F(TextureCacheTest, APictureFromAFileShowsInItsOwnColoursDrawnWholeOrSmall) {
  Screen::SetSize({160.f, 160.f});
  constexpr int kSide = 256;
  Image(kSide, kSide, kOpaque).SavePng(folder.Path() / "c.png");
  Assets::SetFolder(folder.Path());
  // Over the whole screen, and at a sixteenth of its width, from the smallest level.
  for (const float units : {12.f, 0.625f}) {
    SCOPED_TRACE(units);
    Catalog::Current().AddScene("Colours", [units](Object& root) {
      root.AddChild("Camera").Add<Camera>();
      root.AddChild("Picture").Add<SpriteRenderer>().sprite = Sprite(Texture::FromAsset("c.png"), kSide / units);
    });
    Scene::Load("Colours");
    RunFrames(2);
    const Pixel middle = Screenshot::Take().At(80, 80);
    EXPECT_NEAR(middle.r, kOpaque.r, 2);
    EXPECT_NEAR(middle.g, kOpaque.g, 2);
    EXPECT_NEAR(middle.b, kOpaque.b, 2);
  }
}

/// A square of `side` pixels that shows the whole of the picture.
void AddSquare(DrawList::Batch& batch, Vec2 topLeft, float side) {
  const auto first = static_cast<int>(batch.vertices.size());
  constexpr Pixel kWhite{255, 255, 255, 255};
  for (const Vec2& corner : {Vec2{0.f, 0.f}, Vec2{1.f, 0.f}, Vec2{1.f, 1.f}, Vec2{0.f, 1.f}}) {
    batch.vertices.push_back({topLeft + corner * side, kWhite, corner});
  }
  for (const int index : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + index);
}

TEST_F(TextureCacheTest, ABatchReadsThePicturesSmallerLevelsOnlyInTheRunsThatNeedThemOrCoverLittle) {
  const DrawList& list = Enter("First");
  TextureCache cache(*device.device, false);
  Paint(cache, list);
  if (!IsOpenGl(*device.device)) GTEST_SKIP() << "Only OpenGL gets the smaller levels";
  constexpr float kScreenArea = 16.f * 1024.f;  // a run without the levels must cover a 16th: 1,024 pixels
  constexpr float kLarge = 40.f;                // the 8 pixel picture drawn large, as a whole
  constexpr float kSmallWhole = 20.f;           // drawn whole, but over less than a 16th
  constexpr float kShrunk = 2.f;                // a quarter of its size, from a smaller level
  using Run = TextureCache::LevelRun;
  using Seen = std::vector<std::tuple<std::size_t, std::size_t, bool>>;
  const auto runsOf = [&](std::initializer_list<float> sides) {
    DrawList::Batch batch;
    batch.material.texture = list.Batches().front().material.texture;
    float x = 0.f;
    for (const float side : sides) {
      AddSquare(batch, {x, 0.f}, side);
      x += side;
    }
    std::vector<Run> runs;
    cache.SplitByLevels(batch, 1.f, kScreenArea, runs);
    Seen seen(runs.size());
    std::ranges::transform(runs, seen.begin(),
                           [](const Run& run) { return std::tuple(run.first, run.count, run.readsLevels); });
    return seen;
  };
  EXPECT_EQ(runsOf({kLarge, kLarge}), (Seen{{0, 12, false}}));
  EXPECT_EQ(runsOf({kSmallWhole}), (Seen{{0, 6, false}}));
  EXPECT_EQ(runsOf({kShrunk, kShrunk}), (Seen{{0, 12, true}}));
  EXPECT_EQ(runsOf({kShrunk, kLarge, kShrunk}), (Seen{{0, 6, true}, {6, 6, false}, {12, 6, true}}));
  EXPECT_EQ(runsOf({kSmallWhole, kShrunk}), (Seen{{0, 12, true}}));
  // Squares drawn whole in a row make one run; only the largest such run goes without.
  EXPECT_EQ(runsOf({kLarge, kShrunk, kSmallWhole, kLarge, kShrunk}),
            (Seen{{0, 12, true}, {12, 12, false}, {24, 6, true}}));
}

}  // namespace
}  // namespace engine
