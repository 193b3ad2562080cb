/*
 * Small helpers that compare, change and draw vectors. They return new values and leave the
 * caller's vector alone: the templates that edit a component take their argument by copy. The
 * equality tests rest on one tolerance, and the angle helpers on the engine's conversion from
 * degrees to a direction.
 */
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game::VectorExt {

using engine::Vec;
using engine::Vec2;
using engine::Vec3;

inline constexpr float kEpsilon = 1e-5f;

template <int N>
bool IsZero(const Vec<N>& v) {
  // Compares squares, which spares a square root; the squared tolerance keeps the limit at a
  // length of 1e-5.
  return engine::LengthSquared(v) < kEpsilon * kEpsilon;
}
template <int N>
bool IsEqual(const Vec<N>& a, const Vec<N>& b) {
  return IsZero(a - b);
}
/// In every component.
inline bool IsSmaller(const Vec3& a, const Vec3& b) { return a.x < b.x && a.y < b.y && a.z < b.z; }
// Not the opposite of IsSmaller: for (1, 5, 1) and (2, 2, 2) both are false.
inline bool IsGreater(const Vec3& a, const Vec3& b) { return IsSmaller(b, a); }

template <int N>
Vec<N> Abs(const Vec<N>& v) {
  return glm::abs(v);
}
template <int N>
Vec<N> AbsX(Vec<N> v) {
  v.x = std::abs(v.x);
  return v;
}
template <int N>
Vec<N> AbsY(Vec<N> v) {
  v.y = std::abs(v.y);
  return v;
}
inline Vec3 AbsZ(const Vec3& v) { return {v.x, v.y, std::abs(v.z)}; }

template <int N>
Vec<N> AddX(Vec<N> v, float amount) {
  v.x += amount;
  return v;
}
template <int N>
Vec<N> AddY(Vec<N> v, float amount) {
  v.y += amount;
  return v;
}
inline Vec3 AddZ(const Vec3& v, float amount) { return {v.x, v.y, v.z + amount}; }

inline Vec2 RandomPointInRectangle(Vec2 topLeft, Vec2 bottomRight) {
  // Y grows upwards here, so the bottom edge is the lower bound of the draw.
  return {engine::Random::Range(topLeft.x, bottomRight.x), engine::Random::Range(bottomRight.y, topLeft.y)};
}
Vec2 RandomPointInRectangle(engine::Collider& box);

/// The point of the world that `cam` shows behind a position of the interface.
Vec3 ScreenToWorld(const Vec3& pos, const engine::Camera& cam);

/// Angles are degrees.
inline Vec3 GetVectorFromAngle(float angle) { return {engine::DirectionOf(angle), 0.f}; }
// The azimuth turns in the x-z plane and the elevation lifts towards y. Scaling the flat part by
// up.x shrinks it as the height grows.
inline Vec3 GetVectorFromAngles(float azimuth, float elevation) {
  const Vec2 around = engine::DirectionOf(azimuth);
  const Vec2 up = engine::DirectionOf(elevation);
  return {around.x * up.x, up.y, around.y * up.x};
}

// Building each Vec2 from a Vec3 drops z.
inline std::vector<Vec2> Convert2D(const std::vector<Vec3>& vectors) { return {vectors.begin(), vectors.end()}; }

}  // namespace game::VectorExt
