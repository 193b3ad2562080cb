#pragma once

#include "engine/nav/nav_agent.h"
#include "population/movement/enemy_move.h"

namespace game {

class FlockController;

/// Swims as a member of a school, which does the steering. It tells the school when it has arrived, may break away
/// from a bigger fish, and ends when it strays too far from the map.
class E_FlockMove : public IEnemyMove {
 public:
  void PhysicsStep() override;
  void ReverseMove(Fish& targetDanger) override;
  void Enable(Ref<SplineSizeRuntime> data) override;
  void Pause(bool isPause) override { agent->isStopped = isPause; }

 private:
  Ref<FlockController> Flock;
  Ref<engine::NavAgent> agent;
  Vec2 oldPos;
  float counter = 0.f;  // seconds since it last looked whether it has strayed
};

}  // namespace game
