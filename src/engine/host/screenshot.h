#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace engine {

/// Draws the scene as it stands, at the size of Screen, without a window or a display. Call it between frames. The
/// first one starts an offscreen graphics device, which lasts as long as the application. Both throw on failure.
class Screenshot {
 public:
  static Image Take();
  static void Save(const std::filesystem::path& pngFile) { Take().SavePng(pngFile); }
};

}  // namespace engine
