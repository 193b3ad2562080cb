#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Moves its object in physics steps, with a mass of 1 and nothing to bump into. Between steps the object stands a
/// little behind Position(), interpolated for smooth drawing. Placing the object directly teleports the body.
/// Colliders on and under the object belong to this body and do not meet one another.
class Body : public Component {
  // What following and placing the object read comes first, beside what is read of every component.
  Vec2 placedAt;  // where the object was last put; anything else means that the game moved it
  float placedShare = 1.f;
  Vec2 current;
  Vec2 previous;

 public:
  static constexpr float kGravity = -9.81f;

  Vec2 velocity;
  float gravityScale = 0.f;
  float angularVelocity = 0.f;  // degrees a second, added to the object's local rotation

  Vec2 Position();
  /// Takes effect at once.
  void SetPosition(Vec2 value);
  /// Asks the next step to end there, in place of following the velocity. Only the last request counts.
  void MovePosition(Vec2 value);
  void AddImpulse(Vec2 impulse) { velocity += impulse; }

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  void FollowObject();
  void Teleport(Vec2 value);
  void Place(float share);
  void Integrate();

  std::optional<Vec2> request;
  std::size_t slot = 0;
};

}  // namespace engine
