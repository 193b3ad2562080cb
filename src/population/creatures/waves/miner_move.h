#pragma once

#include "population/creatures/creature_move.h"

namespace game {

class MinerTrigger;

/// A mine: it floats to its post, bobs there, and explodes when a fish touches it.
class C_MinerMove : public ICreatureMove {
  enum class MoveState { Move, Idle };

  void Enable(const std::any& data) override;
  void UpdateMove() override;
  void Hide() override;
  void TriggerEnter(Collider& other) override;
  void ForceTrigger() override;

  MoveState state = MoveState::Move;
  Ref<MinerTrigger> trigger;
  float time = 0.f;  // seconds of bobbing
};

}  // namespace game
