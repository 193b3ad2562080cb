#pragma once

#include "population/movement/enemy_move.h"

namespace game {

/// Enters from a side and roams between random points of the map. It bolts from a bigger fish and lunges at a smaller.
class E_RandomMove : public IEnemyMove {
 public:
  void PhysicsStep() override;
  void ReverseMove(Fish& targetDanger) override;
  void AttackMove(Fish& targetWeaker) override;
  void Enable(Ref<SplineSizeRuntime> data) override;
  void Pause(bool /*isPause*/) override { ForgetTarget(); }

 private:
  /// Only a flying fish may aim above the water.
  void HeadFor(Vec2 point);
  void ForgetTarget() { hasTarget = isChangeMove = false; }

  bool hasTarget = false;
  Vec2 destinationPoint;
  bool isChangeMove = false;  // confusion has mirrored this destination already
};

}  // namespace game
