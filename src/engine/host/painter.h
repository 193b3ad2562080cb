#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/host/plain_picture.h"
#include "engine/host/sdl.h"
#include "engine/host/texture_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture;

/// Puts the scene on a window's graphics device, one call for each batch. The window or the screenshot owns it.
class Painter {
 public:
  Painter(SDL_Window& window, bool waitsForDisplay);
  /// On a device that OpenDevice has made, on whichever thread.
  Painter(SdlPtr<SDL_Renderer> device, bool waitsForDisplay);

  /// Call before making a window for a device: what its OpenGL surface needs.
  static void AskForSurface();
  /// A window's device that waits for the display to show each frame, or one that draws as fast as it can.
  static SdlPtr<SDL_Renderer> OpenDevice(SDL_Window& window, bool waitsForDisplay);

  /// Paints the scene into the device's current target, with its top left corner at `corner` and bars around it.
  void PaintScene(SDL_Point corner = {});
  /// Has the device draw all that has been painted, and waits until it has.
  void Finish();
  SDL_Renderer& Device() const { return *device; }
  const TextureCache& Textures() const { return textures; }
  /// The calls that put the last scene on the device, the light map's included.
  int DrawCount() const { return drawCount; }

 private:
  void PaintLightMap(const DrawList& list);
  /// Draws the soft batches that begin the frame into a smaller target, `softLayers`.
  void PaintSoftLayers(const DrawList& list, std::span<const DrawList::Batch> batches);
  /// `scale`: the size on the device of one of the list's pixels.
  void PaintBatch(const DrawList::Batch& batch, Vec2 screenSize, float scale = 1.f);
  /// The copy of the soft layers and the light map's multiply read a picture as it is: drawn plain where the device
  /// can.
  bool PaintPlain(SDL_Texture& picture, const DrawList::Batch& batch);
  /// Counts what was just painted, `share` of the screen, and hands the device what it has been given once that is
  /// enough to keep its threads busy while the rest comes.
  void Painted(float share);
  void SetDrawColor(Color color);

  SdlPtr<SDL_Renderer> device;
  void (*finishOpenGl)() = nullptr;  // null on other devices
  void (*flushOpenGl)() = nullptr;
  TextureCache textures;
  PlainPicture plain;
  SDL_Rect viewport{};
  DrawList::Batch softCopy;
  SdlPtr<SDL_Texture> lightMap;
  std::vector<SDL_Vertex> lightCorners;
  std::vector<int> lightIndices;
  std::vector<TextureCache::LevelRun> levelRuns;
  SdlPtr<SDL_Texture> softLayers;
  SDL_Point softSize{};
  Renderer renderer;
  int drawCount = 0;
  float paintedShare = 0.f;  // of the screen, since the device was last handed what it had
};

}  // namespace engine
