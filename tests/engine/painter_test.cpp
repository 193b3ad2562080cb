#include "engine/host/painter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/template.h"
#include "engine/host/open_gl.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{90.f, 160.f};  // 16 pixels to a unit of the camera's view
constexpr int kPictureSide = 64;
constexpr Vec2 kAbove{1.8f, -4.f};

/// A dark scene with a glow among the soft layers, a picture drawn at its size and one drawn at a third of it, a light
/// high up on the left, and the picture drawn small again above the darkness, low down on the right, in a window
/// without a display.
class PainterTest : public EngineTest {
 protected:
  PainterTest() {
    Screen::SetSize(kScreen);
    Image picture(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y) {
      for (int x = 0; x < kPictureSide; ++x) {
        const auto alpha = static_cast<std::uint8_t>(x < 8 ? 0 : 255 - 2 * y);
        picture.At(x, y) = {static_cast<std::uint8_t>(4 * x), 180, static_cast<std::uint8_t>(4 * y), alpha};
      }
    }
    picture.SavePng(folder.Path() / "picture.png");
    Assets::SetFolder(folder.Path());
    Catalog::Current().AddScene("Dark", [](Object& root) {
      root.AddChild("Camera").Add<Camera>().background = Color::Hex(0x3070a0);
      auto& glow = root.AddChild("Glow").Add<Halo>();
      glow.soft = true;
      glow.radius = 2.f;
      const auto texture = Texture::FromAsset("picture.png");
      root.AddChild("Whole").Add<SpriteRenderer>().sprite = Sprite(texture, 16.f);
      Object& shrunk = root.AddChild("Shrunk");
      shrunk.SetLocalPosition(Vec2(0.f, -3.f));
      shrunk.Add<SpriteRenderer>().sprite = Sprite(texture, 48.f);
      root.AddChild("Darkness").Add<Darkness>();
      Object& above = root.AddChild("Above");
      above.SetLocalPosition(kAbove);
      auto& aboveRenderer = above.Add<SpriteRenderer>();
      aboveRenderer.sprite = Sprite(texture, 48.f);
      aboveRenderer.sorting.layer = SortingLayer::Glow;
      Object& light = root.AddChild("Light");
      light.SetLocalPosition(Vec2(-1.5f, 3.5f));
      light.Add<Light2D>().radius = 3.f;
    });
    Scene::Load("Dark");
    RunFrames(2);
  }
  ~PainterTest() override {
    Assets::SetFolder(packaged);
    Screen::SetSize(previousScreen);
  }

  /// What the painter draws into the window, where it may use shaders of its own, or into a texture, where SDL draws
  /// everything.
  Image Paint(bool intoTheWindow) {
    SDL_Renderer* device = &painter.Device();
    const auto target = Created(SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                  static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)),
                                "no target");
    if (!intoTheWindow) SDL_SetRenderTarget(device, target.get());
    painter.PaintScene();
    Image image(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    EXPECT_EQ(SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                   image.width * int{sizeof(Pixel)}),
              0);
    SDL_SetRenderTarget(device, nullptr);
    return image;
  }

  const std::filesystem::path packaged = Assets::Folder();
  const Vec2 previousScreen = Screen::Size();
  const test::TempFolder folder;
  struct Window {
    bool isOffscreen = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SdlVideo video{"no video"};
    SdlPtr<SDL_Window> window =
        Created(SDL_CreateWindow("", 0, 0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), SDL_WINDOW_HIDDEN),
                "no window");
  } window;
  Painter painter{*window.window, false};
};

int Brightness(const Pixel& pixel) { return pixel.r + pixel.g + pixel.b; }

TEST_F(PainterTest, TheWindowShowsWhatSdlWouldDrawThoughTheGameDrawsPartsOfItWithShadersOfItsOwn) {
  if (!IsOpenGl(painter.Device())) GTEST_SKIP() << "The game's own shaders need OpenGL";
  // Twice each, so that the pictures have reached the device and their levels are chosen.
  Paint(true);
  const Image window = Paint(true);
  Paint(false);
  const Image sdl = Paint(false);

  int most = 0;
  for (std::size_t i = 0; i < window.pixels.size(); ++i) {
    const Pixel& a = window.pixels[i];
    const Pixel& b = sdl.pixels[i];
    most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
  EXPECT_LE(most, 4);

  // The light is high up on the left, over a corner of the larger picture; the same place low down stays dark.
  const auto at = [&](const Image& image, Vec2 world) {
    const Vec2 pixel = kScreen / 2.f + world * 16.f;
    return image.At(static_cast<int>(pixel.x), static_cast<int>(kScreen.y - pixel.y));
  };
  // What is drawn above the darkness is not darkened, as what is beside it is.
  for (const Image* image : {&window, &sdl}) {
    EXPECT_GT(Brightness(at(*image, {-1.5f, 3.5f})), Brightness(at(*image, {-1.5f, -3.5f})) + 60);
    EXPECT_GT(Brightness(at(*image, kAbove)), Brightness(at(*image, {-kAbove.x, kAbove.y})) + 200);
  }
}

}  // namespace
}  // namespace engine
