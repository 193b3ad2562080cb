/*
 * Draws each pair of neighbouring points as its own three quads, with edges that fade through
 * vertex alpha; fewer than two points draw nothing.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void LineRenderer::Draw(DrawList& list) {
  // Cleared first because the points are in world space and PixelsPerUnit reads this matrix.
  list.matrix = {};
  // Three strips: a solid core, and on each side one pixel in which it fades out.
  const float pixel = 1.f / list.PixelsPerUnit();
  // With width 0.04 at 100 pixels a unit, the offsets are ±0.015 and ±0.025, half faded at ±0.02.
  const float core = std::max(width - pixel, 0.f) / 2.f;
  const std::array<float, 4> offsets{-core - pixel, -core, core, core + pixel};
  const Color clear = Color().WithAlpha(0.f);
  const std::array<Color, 4> colors{clear, {}, {}, clear};

  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x));
    const auto at = [&](Vec2 end, std::size_t edge) { return Vertex{end + side * offsets[edge], {}, colors[edge]}; };
    for (std::size_t edge = 0; edge + 1 < offsets.size(); ++edge) {
      list.Quads(nullptr, std::array{at(from, edge), at(to, edge), at(to, edge + 1), at(from, edge + 1)});
    }
  }
}

}  // namespace engine
