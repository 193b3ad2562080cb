#pragma once

#include "engine/core/math.h"

namespace engine {

/// The game's part of a window of `windowPixels`, in whole pixels: all of it for shapes from 9:21 to 3:4, and beyond
/// those the middle, between two bars.
inline Rect FitScreen(Vec2 windowPixels) {
  constexpr float kNarrowest = 9.f / 21.f;
  constexpr float kWidest = 3.f / 4.f;
  const Vec2 limit = glm::ceil(Vec2(windowPixels.y * kWidest, windowPixels.x / kNarrowest));
  const Vec2 corner = glm::floor(glm::max(windowPixels - limit, 0.f) / 2.f);
  return {corner, windowPixels - corner};
}

}  // namespace engine
