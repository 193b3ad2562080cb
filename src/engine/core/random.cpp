/*
 * Two shared streams, seeded from a number and its complement, keep separate states, so draws from
 * one never shift the other.
 */
#include "engine/core/random.h"

#include "engine/core/static.h"

namespace engine {
namespace {

Static<RandomStream> rules;
Static<RandomStream> visual;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly, so the result stays below 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
  // Without the root, points would crowd the centre.
  const float radius = std::sqrt(Value());
  return DirectionOf(Range(0.f, 360.f)) * radius;
}

RandomStream& Random::Rules() { return *rules; }
RandomStream& Random::Visual() { return *visual; }

void Random::Seed(std::uint64_t seed) {
  rules = RandomStream(seed);
  visual = RandomStream(~seed);
}

}  // namespace engine
