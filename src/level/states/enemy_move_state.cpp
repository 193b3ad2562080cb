/*
 * Hands an enemy's swimming to a strategy object and forwards events to it. SetUp draws and
 * enables the strategy; entering and leaving the state only resume and pause it, so it survives a
 * spell in another state. Without a strategy, the forwarding calls do nothing.
 */
#include "level/states/enemy_move_state.h"

#include <algorithm>

#include "level/fish/enemy_controller.h"
#include "population/movement/enemy_move.h"
#include "population/paths/spline_size_runtime.h"

namespace game {

EnemyMoveState::EnemyMoveState() = default;
EnemyMoveState::~EnemyMoveState() = default;

void EnemyMoveState::SetUp(EnemyController& enemy, const std::vector<EnemyMoveType>& moveType, const std::any& data) {
  main = enemy;
  // One known kind is enough to accept the whole of `moveType`, and the draw then covers all its
  // kinds, including those that the species doesn't list.
  const bool isKnown = std::ranges::any_of(
      moveType, [this](EnemyMoveType each) { return std::ranges::find(moveState, each) != moveState.end(); });
  const std::vector<EnemyMoveType>& choices = isKnown ? moveType : moveState;
  // The old strategy is disabled while it still exists, since the next line destroys it.
  if (move) move->Disable();
  move = nullptr;
  if (!choices.empty()) {
    kind = choices[Random::Range(0, static_cast<int>(choices.size()))];
    move = EnemyMoveFactory::GetEnemyMove(kind);
  }
  if (move) {
    // The strategy gets its fish before it is enabled, so Enable can already rely on it.
    move->_Fish = main;
    move->Enable(RefIn<SplineSizeRuntime>(data));
  }
  enemy.UpdateFlip();
}

void EnemyMoveState::ReverseMove(Fish& targetDanger) {
  if (move) move->ReverseMove(targetDanger);
}

void EnemyMoveState::AttackMove(Fish& targetWeaker) {
  if (move) move->AttackMove(targetWeaker);
}

void EnemyMoveState::BeginningReached() {
  if (move) move->BeginningReached();
}

void EnemyMoveState::EndReached() {
  if (move) move->EndReached();
}

void EnemyMoveState::Disable() {
  if (move) move->Disable();
}

// The strategy is tested too, because `kind` keeps its last value when there was nothing to draw
// from.
bool EnemyMoveState::IsBarracuda() const { return move && kind == EnemyMoveType::Barracuda; }

void EnemyMoveState::EnterState(Fish& /*fish*/, Object& /*model*/, const Vec3& /*initScale*/,
                                const std::any& /*data*/) {
  if (move) move->Pause(false);
}

void EnemyMoveState::UpdateState() {
  if (move && main && main->CanMove()) move->PhysicsStep();
}

void EnemyMoveState::ExitState() {
  if (move) move->Pause(true);
}

}  // namespace game
