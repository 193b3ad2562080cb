#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// Everything within `radius` of a run of points: one point is a circle, two are a capsule, and more are a chain of
/// edges, or a polygon (of any shape) when it is `closed`.
struct Shape {
  std::span<const Vec2> points;
  float radius = 0.f;
  bool closed = false;
};

bool Overlap(const Shape& a, const Shape& b);

/// The point of the shape that is nearest to `point`, which is `point` itself when it lies inside.
Vec2 ClosestPoint(const Shape& shape, Vec2 point);

}  // namespace engine
