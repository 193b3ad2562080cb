#pragma once

#include "foundation/prelude.h"

namespace game {

class MainCharacter;

/// A guardian fish, which darts about the player's fish and takes one hit for it. It comes from the level's pool; the
/// player's fish switches it off when it is used up.
class ShieldFish : public Component {
 public:
  Ref<Object> model;
  float patrolRadius = 2.f;
  float speed = 5.f;
  float waitTime = 1.f;  // seconds from an arrival until the next point is replaced

  void SetUp(MainCharacter& mainParent);

 private:
  void OnUpdate() override;
  void OnDisable() override { isSetUp = false; }
  void PickPatrolPoint();

  Vec2 targetPosition;  // local
  bool isSetUp = false;
  float waitTimer = 0.f;
  bool isMoving = false;
};

}  // namespace game
