#pragma once

#include "engine/nav/spline_follower.h"
#include "population/movement/enemy_move.h"

namespace game {

/// Follows a path of the map, back and forth or once across. It turns tail along the path before a bigger fish, leaves
/// the path to lunge at a smaller one, and swims back to it after every interruption. In a scene without paths the fish
/// roams instead.
class E_DreamTekMove : public IEnemyMove {
 public:
  void PhysicsStep() override;
  void ReverseMove(Fish& targetDanger) override;
  void AttackMove(Fish& targetWeaker) override;
  void Enable(Ref<SplineSizeRuntime> data) override;
  void Disable() override;
  void Pause(bool isPause) override;
  void BeginningReached() override { Reached(engine::SplineDirection::Backward); }
  void EndReached() override { Reached(engine::SplineDirection::Forward); }

 private:
  void SetOut(const SplineSizeRuntime& path);
  void LeavePathFor(Vec2 point);
  void StepOffPath();
  void EndReverse();
  void Reached(engine::SplineDirection heading);

  std::unique_ptr<IEnemyMove> roaming;  // stands in where there is no path
  Ref<engine::SplineFollower> follower;
  Vec2 lastRigidPos;
  bool isPendingSpline = false;  // off the path, on its way to destinationPoint
  Vec2 destinationPoint;
  bool isDeadWhenEnd = false;
  engine::SplineDirection curDir{};  // in which it was released
  bool isReversing = false;
  float reverseCounter = 0.f;         // seconds of flight
  engine::SplineDirection lastDir{};  // in which it flees
  bool isCanAttack = true;
};

}  // namespace game
