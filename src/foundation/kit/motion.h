#pragma once

#include "engine/core/object.h"

// Idle motion for the interface. It runs on real time and needs no tween, so neither a pause nor the end of a level
// stops it. Each takes over that one property of its object.
namespace kit {

/// Turns its object round and round.
class Spin : public engine::Component {
 public:
  explicit Spin(float degreesPerSecond = -24.f) : degreesPerSecond(degreesPerSecond) {}

 private:
  void OnUpdate() override;

  float degreesPerSecond;
  float angle = 0.f;
};

/// A smooth swing from 0 to 1 and back, which starts over whenever its object is switched on.
class Swing : public engine::Component {
 protected:
  explicit Swing(float period) : period(period) {}

 private:
  virtual void Pose(float share) = 0;
  void OnUpdate() override;
  void OnDisable() override;

  float period;  // seconds
  float phase = 0.f;
};

/// Swells its object from scale 1 by `growth`, and back.
class Pulse : public Swing {
 public:
  explicit Pulse(float growth = 0.08f, float period = 1.2f) : Swing(period), growth(growth) {}

 private:
  void Pose(float share) override;

  float growth;
};

/// Floats its object away by `reach`, and back.
class Bob : public Swing {
 public:
  explicit Bob(engine::Vec2 reach = {0.f, 16.f}, float period = 2.f) : Swing(period), reach(reach) {}

 private:
  void Pose(float share) override;

  engine::Vec2 reach;
  engine::Vec2 applied;
};

}  // namespace kit
