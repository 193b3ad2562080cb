#pragma once

#include <iterator>

#include "engine/core/math.h"
#include "engine/core/random.h"

/// A range is a Vec2 from x to y. A draw of floats includes both ends; one of ints excludes the upper unless it says
/// so.
namespace game::NumberExt {

template <class T>
T SetRandom(T minInclude, T maxExclude) {
  return engine::Random::Range(minInclude, maxExclude);
}
template <class T>
T SetRandomBigger(T val, T maxExclude) {
  return SetRandom(val, maxExclude);
}
template <class T>
T SetRandomSmaller(T val, T minInclude) {
  return SetRandom(minInclude, val);
}

/// A coin toss.
inline bool GetRandomMod2() { return SetRandom(0, 100) % 2 == 0; }
/// From -val to val, both included.
inline int GetRandomMirror(int val) { return SetRandom(-val, val + 1); }
inline float GetRandomMirror(float val) { return SetRandom(-val, val); }
inline float GetRandomInRangeFloat(engine::Vec2 range) { return SetRandom(range.x, range.y); }
/// Both ends included.
inline int GetRandomInRangeInt(engine::Vec2 range) {
  return SetRandom(static_cast<int>(range.x), static_cast<int>(range.y) + 1);
}

/// Both ends included.
template <class T>
bool IsInRange(T val, T min, T max) {
  return min <= val && val <= max;
}
template <class T>
bool IsInRange(T val, engine::Vec2 range) {
  return IsInRange(val, static_cast<T>(range.x), static_cast<T>(range.y));
}

/// The first i with array[i] < value <= array[i + 1], else -1.
template <class T, class Array>
int FindIndexInRange(T value, const Array& array) {
  for (std::size_t i = 0; i + 1 < std::size(array); ++i) {
    if (array[i] < value && value <= array[i + 1]) return static_cast<int>(i);
  }
  return -1;
}

inline float EaseOutCubic(float time) { return 1.f - (1.f - time) * (1.f - time) * (1.f - time); }

/// The rotation in degrees that turns a picture that faces up towards `direction`.
inline float AngleFollowDirection2D(engine::Vec2 direction) { return engine::AngleOf(direction) - 90.f; }

inline engine::Vec2 ToVector2(float v) { return {v, v}; }
inline engine::Vec3 ToVector3(float v) { return {v, v, v}; }
inline engine::Vec3 ToVector3NormalZ(float v) { return {v, v, 1.f}; }

}  // namespace game::NumberExt
