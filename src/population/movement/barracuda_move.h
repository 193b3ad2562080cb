#pragma once

#include "population/movement/enemy_move.h"

namespace game {

/// Appears just outside the view, dashes across to the mirrored point of the map, and is gone.
class E_BarracudaMove : public IEnemyMove {
 public:
  void PhysicsStep() override;
  void ReverseMove(Fish& targetDanger) override;
  void AttackMove(Fish& targetWeaker) override;
  void Enable(Ref<SplineSizeRuntime> data) override;
  void Pause(bool /*isPause*/) override { hasTarget = isChangeMove = false; }

 private:
  /// At the exit and out of sight. An exit that lies in sight is moved further on.
  bool HasCrossed();
  void HeadFor(Vec2 point);

  bool hasTarget = false;
  Vec2 destinationPoint;
  bool isChangeMove = false;  // confusion has mirrored the destination already
  Vec2 pointSpawn;
  float exitX = 0.f;
};

}  // namespace game
