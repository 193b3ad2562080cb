#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// Shows triangles with a colour at each corner: water, light shafts, hills.
class MeshRenderer : public Drawable {
 public:
  struct GradientStop {
    float y = 0;
    Color color;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::shared_ptr<Texture> texture;  // optional
  Blend blend = Blend::Alpha;

  /// Adds a band from `left` to `right` whose colour runs through the stops.
  void AddGradient(float left, float right, std::span<const GradientStop> stops);

 private:
  void Draw(DrawList& list) override;
};

}  // namespace engine
