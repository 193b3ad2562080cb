#pragma once

#include "foundation/prelude.h"

namespace game {

class FieldOfView;
class Fish;
class FishBody;

/// A mouth: it bites the smaller fish that touch the collider on its object, and the player's also takes pearls and
/// pickups.
class FishCollideWith : public Component {
 public:
  /// Who took a poisonous fish, and with what.
  struct CollideWithData {
    Ref<FishBody> bodyBeingEaten;
    Ref<Fish> parentEat;
    Ref<FishCollideWith> parentEatCollide;  // either this
    Ref<FieldOfView> parentEatFov;          // or this
    float duration = 0.f;
  };

  Ref<Fish> parent;  // empty for an oyster's

  bool IsMain() const;

 protected:
  void OnTriggerEnter(Collider& other) override;

 private:
  void Bite(FishBody& body);
};

/// The player's mouth, which also bites the markers of fish that take several bites.
class MainCharacterCollideWith : public FishCollideWith {
  void OnTriggerEnter(Collider& other) override;
};

/// Where an oyster swallows to. It bites through a trigger of its own.
class OystersColliderWith : public FishCollideWith {
  void OnTriggerEnter(Collider&) override {}
};

}  // namespace game
