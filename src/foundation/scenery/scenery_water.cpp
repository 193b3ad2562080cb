/*
 * Paints sky and water as horizontal bands, from the top of the view down to the bottom of the
 * area: one flat band overhead, then the sky gradient, then the water gradient. Each pair of
 * neighbouring colours becomes one untextured quad with its colours at the corners.
 */
#include "foundation/scenery/scenery_water.h"

#include "engine/render/draw_list.h"
#include "foundation/scenery/scenery_look.h"

namespace game {
namespace {

using engine::Color;

constexpr float kLowestSky = 4.f;

void DrawBand(engine::DrawList& list, const engine::Rect& view, float top, float bottom, Color upper, Color lower) {
  // Drops the flat band when the view ends below the sky's top, and the sky's bands when they have
  // no height.
  if (top <= bottom) return;
  const std::array<engine::Vertex, 4> corners{{{{view.min.x, top}, {}, upper},
                                               {{view.max.x, top}, {}, upper},
                                               {{view.max.x, bottom}, {}, lower},
                                               {{view.min.x, bottom}, {}, lower}}};
  list.Quads(nullptr, corners);
}

void DrawGradient(engine::DrawList& list, const engine::Rect& view, float top, float bottom,
                  const std::vector<Color>& colors) {
  // Three colours between 10 and 0 lie at heights 10, 5 and 0, which makes two bands.
  const auto heightOf = [&](std::size_t i) {
    return engine::Lerp(top, bottom, static_cast<float>(i) / static_cast<float>(colors.size() - 1));
  };
  for (std::size_t i = 0; i + 1 < colors.size(); ++i) {
    DrawBand(list, view, heightOf(i), heightOf(i + 1), colors[i], colors[i + 1]);
  }
}

}  // namespace

float SceneryWater::SkyHeight(const SceneryArea& area) {
  return std::max(area.bounds.max.y - area.Surface(), kLowestSky);
}

void SceneryWater::Draw(engine::DrawList& list) {
  list.state.soft = true;
  const engine::Rect view = list.VisibleArea().Grown(1.f);
  const float surface = area.Surface();
  // Without a water line the top equals the surface, so the sky gradient has no height and draws
  // nothing, and the water's first colour fills the space above.
  const float top = area.waterLine ? surface + SkyHeight(area) : surface;
  const Color overhead = area.waterLine ? look->sky.front() : look->water.front();
  DrawBand(list, view, view.max.y, top, overhead, overhead);
  DrawGradient(list, view, top, surface, look->sky);
  DrawGradient(list, view, surface, area.bounds.min.y, look->water);
}

}  // namespace game
