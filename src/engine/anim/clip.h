#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Json;

/// How one bone differs from its rest: an offset, a turn in degrees, a scale and an opacity.
struct BonePose {
  enum Channel : std::uint8_t { kX, kY, kAngle, kScaleX, kScaleY, kAlpha, kChannels };
  std::array<float, kChannels> values{0.f, 0.f, 0.f, 1.f, 1.f, 1.f};
};

/// One channel of one bone through a clip: keys joined by eased steps, or a sine wave.
///
///     "angle": [[0, 0], [0.1, -40], [0.3, 0]]                          seconds and values
///     "scaleX": {"around": 0.9, "swing": 0.1, "cycles": 4, "lag": 0.25}   cycles in the clip; lag in cycles
class Curve {
 public:
  /// `unit` multiplies every value.
  Curve(const Json& json, float duration, float unit);

  float At(float time) const;

 private:
  std::vector<Vec2> keys;
  float around = 0.f;
  float swing = 0.f;
  float radiansPerSecond = 0.f;
  float lagRadians = 0.f;
};

/// A named movement of a rig's bones, owned by the Rig. Channels that it does not mention are left as they are.
struct Clip {
  struct Motion {
    std::size_t bone;
    BonePose::Channel channel;
    Curve curve;
  };
  struct Cue {
    std::string name;
    float time = 0.f;
  };

  /// Moves `pose` towards the clip's pose at `time`, by the share that `weight` stands for.
  void Apply(float time, float weight, std::span<BonePose> pose) const;

  std::string name;
  float duration = 0.f;    // seconds
  float fullWeight = 1.f;  // the track weight from which it shows in full
  std::vector<Motion> motions;
  std::vector<Cue> cues;  // the events that it raises
};

}  // namespace engine
