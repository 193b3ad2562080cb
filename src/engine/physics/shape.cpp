/*
 * Compares shapes by cutting them into segments and measuring distances against their radii.
 * Overlap first asks whether one outline encloses the other, then tries pairs of segments until
 * one is near enough; ClosestPoint takes the nearest spot on the segments and moves it towards the
 * point by the radius. A single point counts as a segment of no length, so circles run through the
 * same loops.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

struct Segment {
  Vec2 from, to;
};

std::size_t SegmentCount(const Shape& shape) {
  const std::size_t count = shape.points.size();
  return shape.closed || count <= 1 ? count : count - 1;
}

Segment SegmentAt(const Shape& shape, std::size_t i) {
  return {shape.points[i], shape.points[i + 1 == shape.points.size() ? 0 : i + 1]};
}

Vec2 Nearest(const Segment& segment, Vec2 point) {
  const Vec2 along = segment.to - segment.from;
  const float lengthSquared = LengthSquared(along);
  if (lengthSquared == 0.f) return segment.from;
  return segment.from + along * Clamp01(Dot(point - segment.from, along) / lengthSquared);
}

bool Straddles(const Segment& line, const Segment& other) {
  const Vec2 along = line.to - line.from;
  // A mere touch gives zero and does not count here; the end point tests in AreWithin catch it.
  return Cross(along, other.from - line.from) * Cross(along, other.to - line.from) < 0.f;
}

bool AreWithin(const Segment& a, const Segment& b, float reach) {
  const auto isNear = [reach](const Segment& segment, Vec2 point) {
    return LengthSquared(Nearest(segment, point) - point) <= reach * reach;
  };
  if (a.from == a.to) return isNear(b, a.from);
  if (b.from == b.to) return isNear(a, b.from);
  // Segments that do not cross are nearest at an end of one of them, so four end tests and the
  // crossing are enough.
  return isNear(a, b.from) || isNear(a, b.to) || isNear(b, a.from) || isNear(b, a.to) ||
         (Straddles(a, b) && Straddles(b, a));
}

bool Encloses(const Shape& shape, Vec2 point) {
  if (!shape.closed) return false;
  bool inside = false;
  for (std::size_t i = 0; i < SegmentCount(shape); ++i) {
    const auto [from, to] = SegmentAt(shape, i);
    // An end level with the point counts as below it, so a corner at that height is not counted
    // twice when the outline passes through it. Level edges are skipped too, which keeps the
    // division below from dividing by zero.
    if ((from.y > point.y) == (to.y > point.y)) continue;
    if (point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
  }
  return inside;
}

}  // namespace

bool Overlap(const Shape& a, const Shape& b) {
  if (a.points.empty() || b.points.empty()) return false;
  // One point of each will do: a shape that is only partly inside has edges that meet the outline,
  // and the loop finds those.
  if (Encloses(a, b.points[0]) || Encloses(b, a.points[0])) return true;
  for (std::size_t i = 0; i < SegmentCount(a); ++i) {
    for (std::size_t j = 0; j < SegmentCount(b); ++j) {
      if (AreWithin(SegmentAt(a, i), SegmentAt(b, j), a.radius + b.radius)) return true;
    }
  }
  return false;
}

Vec2 ClosestPoint(const Shape& shape, Vec2 point) {
  if (shape.points.empty() || Encloses(shape, point)) return point;
  Vec2 best = shape.points[0];
  for (std::size_t i = 0; i < SegmentCount(shape); ++i) {
    const Vec2 candidate = Nearest(SegmentAt(shape, i), point);
    if (LengthSquared(candidate - point) < LengthSquared(best - point)) best = candidate;
  }
  return MoveTowards(best, point, shape.radius);
}

}  // namespace engine
