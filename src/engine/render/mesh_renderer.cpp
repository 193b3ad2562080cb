/*
 * Builds vertical gradients out of coloured triangles and passes the whole mesh to the draw list
 * under its own blend mode.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::AddGradient(float left, float right, std::span<const GradientStop> stops) {
  for (const GradientStop& stop : stops) {
    vertices.push_back({{left, stop.y}, {}, stop.color});
    vertices.push_back({{right, stop.y}, {}, stop.color});
    if (&stop == &stops.front()) continue;
    // The previous stop's pair and this one's form two triangles. Indices are 16 bits, so the mesh
    // must stay within 65536 vertices.
    const std::size_t first = vertices.size() - 4;
    for (const std::size_t corner : {0u, 1u, 3u, 0u, 3u, 2u}) {
      indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
  }
}

void MeshRenderer::Draw(DrawList& list) {
  list.state.blend = blend;
  list.Triangles(texture.get(), vertices, indices);
}

}  // namespace engine
