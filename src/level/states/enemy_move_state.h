#pragma once

#include <memory>
#include <vector>

#include "level/states/fish_state.h"

namespace game {

class EnemyController;
class FlockController;
class IEnemyMove;
enum class EnemyMoveType;

/// An enemy's Moving state: it leaves the swimming to a strategy, which it draws anew for each life of the fish.
class EnemyMoveState : public FishMoveState {
  // What each physics step reads comes first, beside what is read of every component.
  Ref<EnemyController> main;
  std::unique_ptr<IEnemyMove> move;  // null for a kind without a strategy

 public:
  EnemyMoveState();
  ~EnemyMoveState() override;

  Ref<FlockController> flockController;  // the school of a member
  std::vector<EnemyMoveType> moveState;  // the ways in which this species can move

  /// Draws from `moveType` if the species knows any of those, else from its own. `data` goes to the strategy.
  virtual void SetUp(EnemyController& enemy, const std::vector<EnemyMoveType>& moveType, const std::any& data);
  virtual void ReverseMove(Fish& targetDanger);
  virtual void AttackMove(Fish& targetWeaker);
  virtual void BeginningReached();
  virtual void EndReached();
  void Disable();

  bool IsBarracuda() const;

  void EnterState(Fish&, Object&, const Vec3&, const std::any&) override;
  void UpdateState() override;
  void ExitState() override;

 private:
  EnemyMoveType kind{};
};

}  // namespace game
