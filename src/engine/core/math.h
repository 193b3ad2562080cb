#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

/// Vectors start at zero. A Vec3 converts to a Vec2 by dropping z; the way back is Vec3(v, 0).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Unclamped: a `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0..length.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180.f, 360.f) - 180.f; }

inline float MoveTowards(float from, float to, float maxStep) {
  return from + std::clamp(to - from, -maxStep, maxStep);
}
inline float MoveTowardsAngle(float from, float to, float maxStep) {
  return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Length(const Vec<N>& v) {
  return glm::length(v);
}
template <int N>
float LengthSquared(const Vec<N>& v) {
  return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <int N>
Vec<N> Normalized(const Vec<N>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec<N>(0.f);
}
template <int N>
Vec<N> ClampLength(const Vec<N>& v, float maxLength) {
  return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
template <int N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep) {
  return LengthSquared(to - from) <= maxStep * maxStep ? to : from + Normalized(to - from) * maxStep;
}

/// Degrees counter-clockwise from +x, and back.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
inline Vec2 DirectionOf(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

/// One step of a critically damped spring that arrives in about `smoothTime`. The caller keeps `velocity`.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2.f / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = from - to;
  const T push = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - push * omega) * decay;
  return to + (offset + push) * decay;
}

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  /// False for an empty, inverted or undefined rectangle.
  bool HasArea() const { return Width() > 0.f && Height() > 0.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Vec2 Clamp(Vec2 p) const { return glm::min(glm::max(p, min), max); }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A flat affine transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1.f, 0.f};
  Vec2 y{0.f, 1.f};
  Vec2 origin;

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return Cross(x, y); }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  /// The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    return Rect::FromCenter(Point(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
  }

  /// A transform that is scaled to nothing has no inverse; only its translation is undone.
  Affine Inverse() const {
    const float det = Determinant();
    Affine inverse;
    if (std::abs(det) > 1e-12f) inverse = {Vec2(y.y, -x.y) / det, Vec2(-y.x, x.x) / det, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

/// Straight-alpha colour with channels in 0..1; white unless told otherwise.
struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.f; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
