/*
 * Reads animation curves from JSON, evaluates them at a time and blends the results into a pose.
 * Apply asks each motion's curve for its value and moves the matching channel towards it.
 */
#include "engine/anim/clip.h"

#include "engine/assets/json.h"

namespace engine {

Curve::Curve(const Json& json, float duration, float unit) {
  if (json.IsObject()) {
    around = json["around"].Or(0.f) * unit;
    swing = json["swing"].Or(0.f) * unit;
    radiansPerSecond = json["cycles"].Or(1.f) * 2.f * kPi / duration;
    lagRadians = json["lag"].Or(0.f) * 2.f * kPi;
  } else if (json.IsNumber()) {
    around = json.As<float>() * unit;
  } else {
    json.ReadInto(keys);
    // At takes the first key later than the time, which is the right one only in sorted keys.
    if (!std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })) json.Fail("has keys out of order");
    for (Vec2& key : keys) key.y *= unit;
  }
}

float Curve::At(float time) const {
  if (keys.empty()) return around + swing * std::sin(time * radiansPerSecond - lagRadians);

  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  // Here last.x <= time < next->x, so the step has a width above 0 even if keys share a time.
  const Vec2 last = *(next - 1);
  return Lerp(last.y, next->y, glm::smoothstep(last.x, next->x, time));
}

void Clip::Apply(float time, float weight, std::span<BonePose> pose) const {
  // With a fullWeight of 0.5, a weight of 0.25 moves the pose halfway.
  const float share = Clamp01(weight / fullWeight);
  for (const Motion& motion : motions) {
    float& value = pose[motion.bone].values[motion.channel];
    value = Lerp(value, motion.curve.At(time), share);
  }
}

}  // namespace engine
