/*
 * Keeps a trigger area as points, a radius and a closed flag, and turns it into a shape in world
 * units. The shape setters all end in Set, which stores the points in the object's own units;
 * Place then writes the world points behind them and renews worldRadius and worldBounds. Bounds,
 * ClosestPoint, Contains and Touches call Place first, so they answer for where the object stands
 * now, without waiting for a step.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::OnEnable() {
  body = GetObject().GetInParents<Body>().Get();
  Physics::Add(*this);
}

void Collider::OnDisable() { Physics::Remove(*this); }

Collider& Collider::Set(std::span<const Vec2> newPoints, float newRadius, bool isClosed) {
  count = newPoints.size();
  // Needs the new count, which decides whether Points() means near or far. Five points get ten
  // places in far, the second half for the world.
  far.assign(count > kNear ? 2 * count : 0, Vec2());
  std::ranges::copy(newPoints, Points());
  radius = newRadius;
  closed = isClosed;
  return *this;
}

Collider& Collider::SetCircle(float circleRadius, Vec2 offset) { return Set({&offset, 1}, circleRadius, false); }

Collider& Collider::SetBox(Vec2 size, Vec2 offset) {
  const auto [min, max] = Rect::FromCenter(offset, size);
  return SetPolygon(std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)});
}

Collider& Collider::SetCapsule(Vec2 size, Vec2 offset) {
  const float capRadius = std::min(size.x, size.y) / 2.f;
  // A size of (3, 1) gives a radius of 0.5 and a reach of (1, 0). Equal sides leave no reach,
  // which makes a circle.
  const Vec2 reach = size / 2.f - capRadius;
  return Set(std::array{offset - reach, offset + reach}, capRadius, false);
}

Collider& Collider::SetEdge(std::span<const Vec2> chain, float thickness) { return Set(chain, thickness / 2.f, false); }
Collider& Collider::SetPolygon(std::span<const Vec2> outline) { return Set(outline, 0.f, true); }

Collider& Collider::DetectOnly(std::initializer_list<std::string_view> tags) {
  detectedTags = 0;
  for (const auto tag : tags) detectedTags |= std::uint64_t{1} << Object::TagIndex(tag);
  return *this;
}

bool Collider::HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }

Shape Collider::Place() {
  // A fish's colliders move with it in every step, and little else reads where they stand.
  const Affine matrix = GetObject().PassingWorldMatrix();
  // A circle stays a circle under uneven scale, and the longer axis counts: a scale of (2, 1)
  // turns a radius of 0.5 into 1.
  worldRadius = radius * std::sqrt(std::max(LengthSquared(matrix.x), LengthSquared(matrix.y)));
  Vec2* const points = Points();
  Vec2* const worldPoints = points + count;
  const Vec2 first = matrix.Point(count == 0 ? Vec2() : points[0]);
  Rect bounds{first, first};
  for (std::size_t i = 0; i < count; ++i) bounds = bounds.Including(worldPoints[i] = matrix.Point(points[i]));
  worldBounds = bounds.Grown(worldRadius);
  return Placed();
}

void Collider::LearnObject() {
  // Both hold until Physics::ForgetChangedObjects clears knowsObject.
  hooks = World::TriggerHooksOf(GetObject());
  tagBit = std::uint64_t{1} << GetObject().TagIndex();
  knowsObject = true;
}

Rect Collider::Bounds() {
  Place();
  return worldBounds;
}

Vec2 Collider::ClosestPoint(Vec2 point) { return engine::ClosestPoint(Place(), point); }
bool Collider::Contains(Vec2 point) { return Overlap(Place(), {.points = {&point, 1}}); }
bool Collider::Touches(Collider& other) { return Overlap(Place(), other.Place()); }

}  // namespace engine
