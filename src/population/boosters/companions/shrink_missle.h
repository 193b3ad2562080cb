#pragma once

#include "foundation/prelude.h"

namespace game {

class Fish;

/// Homes in on a fish that the shrink booster has stopped, and shrinks it on arrival. It curves for a second, and then
/// flies straight at it. It comes from the level's pool, and switches itself off.
class ShrinkMissle : public Component {
 public:
  Ref<Body> rigid;
  Template vfxHit;  // shown on the fish as it shrinks

  /// `rot` is the fastest that it turns, in degrees a second.
  void SetUp(Ref<Fish> fish, float speed, float rot, Callback<> onEnd = {});

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDisable() override;

  bool IsHoming() const { return isSetUp && !isForwardMove; }
  bool IsEndedBy(const Collider& other) const;
  void Steer();
  void FlyStraight();
  void End();

  Ref<Fish> target;
  float movementSpeed = 0.f;
  float rotateSpeed = 0.f;
  bool isSetUp = false;
  bool isForwardMove = false;
  Callback<> onDone;
  double timeCount = 0;  // game time of the set-up
};

}  // namespace game
