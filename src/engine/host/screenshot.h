#pragma once

#include <cstddef>
#include <filesystem>

#include "engine/render/image.h"

namespace engine {

/// Draws the scene as it stands, at the size of Screen, without a window or a display. Call it between frames. The
/// first one starts an offscreen graphics device, which lasts as long as the application. Both throw on failure.
class Screenshot {
 public:
  static Image Take();
  static void Save(const std::filesystem::path& pngFile) { Take().SavePng(pngFile); }
  /// What the textures drawn by the screenshots since the scene began take on the graphics device; 0 before the first.
  static std::size_t TextureBytes();
};

}  // namespace engine
