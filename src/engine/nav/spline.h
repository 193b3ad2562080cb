#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

/// A place on a spline, in the world.
struct SplineSample {
  Vec2 position;
  Vec2 forward{1.f, 0.f};  // unit vector towards the end

  /// `offset.x` is to the right of `forward`, and `offset.y` along it.
  Vec2 Shifted(Vec2 offset) const { return position + Vec2(forward.y, -forward.x) * offset.x + forward * offset.y; }
};

/// A smooth open curve through control points that are given in its object's own units. A place on it is a `percent`:
/// the share of its length from the beginning, 0 to 1. Its object may move, but must not be scaled.
///
///     auto& path = map.AddChild("Path").Add<Spline>().SetPoints(points);
///     path.AddTrigger(1.f, {mermaid, &Mermaid::Leave});
class Spline : public Component {
 public:
  /// Throws when there are fewer than two.
  Spline& SetPoints(std::span<const Vec2> controlPoints);

  Vec2 FirstPoint() const { return Evaluate(0.f).position; }
  Vec2 LastPoint() const { return Evaluate(1.f).position; }
  float Length() const { return length; }

  SplineSample Evaluate(float percent) const;
  /// The percent of the place nearest to a point of the world.
  float Project(Vec2 point) const;

  /// `onPass` is called whenever a follower arrives at `percent` or passes it, in either direction.
  void AddTrigger(float percent, Callback<> onPass);

 private:
  friend class SplineFollower;

  struct Trigger {
    float percent;
    Callback<> onPass;
  };

  /// Calls the triggers beyond `from` up to and including `to`, in the order in which they are met.
  void Pass(float from, float to);

  std::vector<SplineSample> samples;  // local, and evenly spaced, so that a percent finds its place at once
  std::vector<Trigger> triggers;      // by percent
  float length = 0.f;
};

}  // namespace engine
