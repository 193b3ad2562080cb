#pragma once

#include "engine/core/math.h"
#include "engine/core/static.h"

namespace engine {

/// The area the game is drawn in, without side bars. Screen points are pixels from its bottom left corner.
class Screen {
 public:
  static Vec2 Size() { return *size; }
  static float Width() { return size->x; }
  static float Height() { return size->y; }
  static float Aspect() { return Width() / Height(); }
  static void SetSize(Vec2 pixels) { size = glm::max(pixels, Vec2(1.f)); }
  /// The display's pixels to the inch; 0 when that is unknown.
  static float Dpi() { return *dpi; }
  static void SetDpi(float value) { dpi = value; }

 private:
  static inline Static<float> dpi;
  static inline Static<Vec2> size{{1080.f, 1920.f}};
};

}  // namespace engine
