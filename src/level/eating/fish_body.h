#pragma once

#include "foundation/prelude.h"

namespace game {

class FieldOfView;
class Fish;
class FishCollideWith;

/// What a mouth bites: a fish's body, on an object tagged "Body". An oyster's pearl is one without a fish.
class FishBody : public Component {
 public:
  // The physics layers of the bodies, which the oysters look at.
  static constexpr int kEnemyLayer = 6;
  static constexpr int kPlayerLayer = 8;

  Ref<Fish> parent;
  Ref<Collider> collide;

  /// The body of a collider that is tagged as one; else empty.
  static Ref<FishBody> Of(const Collider& collider);
  /// That body's fish.
  static Ref<Fish> FishOf(const Collider& collider);

  bool IsMain() const;
  int Shield() const;
  void SetShield(int value);
  void ActiveColide(bool isActive);

  virtual void BeingEaten(FishCollideWith& eater);
  /// It has been sucked all the way in. True when that is the end of it.
  virtual bool BeingSuck(FieldOfView& /*cone*/) { return true; }
};

/// Only the player can eat it, and grows at once.
class GoldenBody : public FishBody {
 public:
  void BeingEaten(FishCollideWith& eater) override;
  bool BeingSuck(FieldOfView& cone) override;
};

/// Confuses its eater, who spits it out again.
class PoisonBody : public FishBody {
 public:
  void BeingEaten(FishCollideWith& eater) override;
  bool BeingSuck(FieldOfView& cone) override;

 private:
  void Poison(Fish& eater, Ref<FishCollideWith> mouth, Ref<FieldOfView> cone);
};

/// The bite marker, tagged "Aim", of a fish that takes several bites: each costs it a hit point and has its own score.
class TailBody : public FishBody {
 public:
  int eatCount = -1;  // the index of the last bite's score

  void BeingEaten(FishCollideWith& eater) override;
  bool BeingSuck(FieldOfView& cone) override;
};

}  // namespace game
