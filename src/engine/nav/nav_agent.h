#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Body;

/// A member of a FlockGroup, which steers it through the Body on its object. It is left alone while it is stopped,
/// switched off or without health, so other code can move the body meanwhile.
class NavAgent : public Component {
 public:
  Vec2 destination;
  float speed = 1.f;    // units a second when cruising; a straggler goes a little faster
  float spacing = 1.f;  // the distance that it likes to keep from its neighbours
  float health = 1.f;   // at 0 the group no longer counts it
  bool isStopped = false;

  Vec2 Velocity() const { return velocity; }

 private:
  friend class FlockGroup;

  void OnCreate() override;
  void OnEnable() override;

  bool IsSteered() const { return IsLive() && !isStopped && health > 0.f; }

  Ref<Body> body;
  Vec2 velocity;
};

}  // namespace engine
