#pragma once

#include "foundation/prelude.h"

namespace game {

class Fish;

/// The water around an enemy in which it notices other fish: now and then, by chance, it flees a bigger one or goes
/// for a smaller one that it can eat. What that means is its movement strategy's business.
class DangerZone : public Component {
 public:
  Ref<Fish> parent;
  Ref<Collider> circleCollider;
  Vec2 circleOffset;  // where the circle stands on its object
  float cd = 2.f;     // game seconds until the next draw may happen

  /// At each activation of the fish: its reach and the chance, in percent, of reacting.
  virtual void SetUp(float dangerRadius, Vec2 rateChangeSpeed);

 protected:
  virtual void TriggerEnter(Collider& collision);
  /// Draws whether the fish reacts to `other` at all, and then waits again for a while.
  bool Draws();
  void React(Fish& other);

  double timeCount = 0;  // game time of the last draw
  Vec2 rateChangeSpeed;  // the window of the draw, in percent

 private:
  void OnTriggerEnter(Collider& other) final { TriggerEnter(other); }
};

/// A cuttlefish's zone: a small one squirts ink and backs away from a bigger fish, at most every few seconds.
class CuttlefishDangerZone : public DangerZone {
 public:
  Ref<Collider> capsuleColl;
  Vec2 capsuleOffset;

  void SetUp(float dangerRadius, Vec2 rateChangeSpeed) override;

 private:
  void TriggerEnter(Collider& collision) override;
  void OnDisable() override { timeCounter = 0; }

  double timeCounter = 0;  // game time of the last defence
};

/// A pufferfish's zone: a small one puffs up at a bigger fish that comes at it head on, and else flees.
class PufferfishDangerZone : public DangerZone {
 public:
  void SetUp(float dangerRadius, Vec2 rateChangeSpeed) override;

 private:
  void OnTriggerStay(Collider& other) override;
  void OnDisable() override { timeCounter = 0; }

  double timeCounter = 0;  // game time of the last defence
};

/// Spines or the like: a bigger fish that touches them is pushed off, and the fish itself recoils.
class DefendZone : public Component {
 public:
  Ref<Fish> parent;
  float durationDefend = 1.f;  // seconds of the push

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
