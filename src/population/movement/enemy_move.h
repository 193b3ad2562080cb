#pragma once

#include <memory>

#include "foundation/prelude.h"
#include "population/movement/enemy_move_type.h"

namespace game {

class EnemyController;
class Fish;
class SplineSizeRuntime;

/// What moves an enemy fish while it is in its Moving state, which owns it for one life of the fish. A step may end
/// the fish.
class IEnemyMove {
 public:
  virtual ~IEnemyMove() = default;

  Ref<EnemyController> _Fish;  // set before Enable

  /// Every physics step in which the fish can move.
  virtual void PhysicsStep() = 0;
  /// The fish has seen a bigger one, or one that it can eat.
  virtual void ReverseMove(Fish& /*targetDanger*/) {}
  virtual void AttackMove(Fish& /*targetWeaker*/) {}
  /// Places the fish. `data` is the path on which it was released, if any.
  virtual void Enable(Ref<SplineSizeRuntime> data) = 0;
  virtual void Disable() {}
  /// The fish leaves its Moving state, or enters it.
  virtual void Pause(bool /*isPause*/) {}
  /// The fish's spline follower has come to an end of its path.
  virtual void BeginningReached() {}
  virtual void EndReached() {}
};

namespace EnemyMoveFactory {

/// A new strategy, or null for a value that is no member of the enumeration.
std::unique_ptr<IEnemyMove> GetEnemyMove(EnemyMoveType type);

}  // namespace EnemyMoveFactory
}  // namespace game
