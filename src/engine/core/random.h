#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seedable stream of chance that gives the same draws on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// In 0..1.
  float Value();
  /// From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state;
};

/// The stream that the rules draw from. What only decorates draws from Visual(), so that drawing never changes a run.
class Random {
 public:
  static RandomStream& Rules();
  static RandomStream& Visual();
  static void Seed(std::uint64_t seed);

  static float Value() { return Rules().Value(); }
  static int Range(int min, int max) { return Rules().Range(min, max); }
  static float Range(float min, float max) { return Rules().Range(min, max); }
  static Vec2 InsideUnitCircle() { return Rules().InsideUnitCircle(); }
};

}  // namespace engine
