#pragma once

#include "engine/nav/spline.h"

namespace engine {

class Body;

enum class SplineDirection { Forward = 1, Backward = -1 };

/// What a follower does at an end of its spline: stay there, go on from the other end, or turn round.
enum class SplineWrap { Stop, Loop, PingPong };

/// Carries its object along a spline in game time, without turning it. It follows while it is enabled and has a
/// spline, and keeps its place while it is not. An object with a Body is moved through that, in physics steps.
class SplineFollower : public Component {
 public:
  Ref<Spline> spline;
  SplineDirection direction = SplineDirection::Forward;
  SplineWrap wrap = SplineWrap::Stop;
  float speed = 1.f;  // units a second, whichever the direction
  Vec2 offset;        // x to the right of the spline, y along it

  /// Raised on arrival, after the wrap and after the spline's own triggers.
  Event<> onBeginningReached;
  Event<> onEndReached;

  float Percent() const { return percent; }
  /// Passes no triggers. The object gets there with the next move.
  void SetPercent(float value) { percent = Clamp01(value); }
  /// Where it holds the object, offset included. Needs a spline.
  Vec2 Position() const { return spline->Evaluate(percent).Shifted(offset); }
  void FlipDirection();

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

  void Advance();
  void Place();

  Ref<Body> body;
  float percent = 0.f;
};

}  // namespace engine
