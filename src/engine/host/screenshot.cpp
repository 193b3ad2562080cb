/*
 * Renders the current scene into a texture the size of Screen, on a hidden window's device kept
 * between calls, and reads it back as an Image.
 */
#include "engine/host/screenshot.h"

#include "engine/core/screen.h"
#include "engine/core/static.h"
#include "engine/host/painter.h"

namespace engine {
namespace {

constexpr const char* kProblem = "Cannot draw without a window";

/// A graphics device whose window never shows.
struct Offscreen {
  // Destroyed in reverse order: the painter goes before its window, and the window before the
  // video system.
  SdlVideo video{kProblem};
  SdlPtr<SDL_Window> window = Created(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), kProblem);
  Painter painter{*window, false};
};

Static<std::unique_ptr<Offscreen>> offscreen;

}  // namespace

Image Screenshot::Take() {
  if (!*offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Set before SdlVideo starts, which picks the driver; this priority also beats SDL_VIDEODRIVER
    // in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    offscreen = std::make_unique<Offscreen>();
  }
  SDL_Renderer* device = &offscreen->painter.Device();
  Image image(static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height()));
  const auto target =
      Created(SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, image.width, image.height),
              kProblem);
  SDL_SetRenderTarget(device, target.get());
  offscreen->painter.PaintScene();
  const int pitch = image.width * int{sizeof(Pixel)};
  // Reads from the current render target, converting its ARGB8888 pixels to RGBA byte order.
  if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch) != 0) {
    ThrowSdlError(kProblem);
  }
  return image;
}

std::size_t Screenshot::TextureBytes() { return *offscreen ? (*offscreen)->painter.Textures().Bytes() : 0; }

}  // namespace engine
