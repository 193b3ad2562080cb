/*
 * Bridges the vector helpers to colliders and cameras.
 */
#include "foundation/ext/vector_ext.h"

#include "engine/physics/collider.h"
#include "engine/ui/space.h"

namespace game::VectorExt {

Vec2 RandomPointInRectangle(engine::Collider& box) {
  const engine::Rect area = box.Bounds();
  // Bounds gives min and max corners; the overload wants top left (min.x, max.y) and bottom right
  // (max.x, min.y).
  return RandomPointInRectangle({area.min.x, area.max.y}, {area.max.x, area.min.y});
}

Vec3 ScreenToWorld(const Vec3& pos, const engine::Camera& cam) { return {engine::ui::ToWorld(pos, &cam), 0.f}; }

}  // namespace game::VectorExt
