#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// Shows a smooth-edged line through points of the world, wherever its own object is.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> points;
  float width = 0.04f;

 private:
  void Draw(DrawList& list) override;
};

}  // namespace engine
