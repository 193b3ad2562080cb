#pragma once

#include "population/movement/enemy_move.h"

namespace game {

/// Enters from a side, passes through a random point of the view and holds that line, in fits and starts, until it has
/// left on the other side. It neither flees nor hunts.
class E_GoldenFishMove : public IEnemyMove {
 public:
  void PhysicsStep() override;
  void Enable(Ref<SplineSizeRuntime> data) override;
  void Disable() override { hasTarget = false; }

 private:
  /// Within the height of the map, and under the water line unless the fish flies.
  Vec2 KeptInSea(Vec2 point) const;
  bool HasCrossed() const;

  bool hasTarget = false;
  Vec2 destinationPoint;
  Vec2 directionMove;  // one leg
};

}  // namespace game
