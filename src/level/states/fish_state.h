#pragma once

#include <any>

#include "foundation/prelude.h"

namespace game {

class Fish;

enum class FishStateType { Idle, Moving, Eaten, Attract, Pouch, Defend, Hurt, EndLevel, RunAway, Jump, MoveOutMap };
inline constexpr std::size_t kFishStateKinds = static_cast<std::size_t>(FishStateType::MoveOutMap) + 1;

/// What a fish does while it is in one state. A fish's template gives it one for each state that it can be in, and
/// only the fish enters and leaves them.
class FishState : public Component {
 public:
  explicit FishState(FishStateType state) : state(state) {}

  FishStateType State() const { return state; }

  virtual void EnterState(Fish& /*fish*/, Object& /*model*/, const Vec3& /*initScale*/, const std::any& /*data*/) {}
  /// Every frame. Moving is the exception: see Fish.
  virtual void UpdateState() {}
  /// Every physics step. A state swims here, so that its speed is the same at any frame rate.
  virtual void StepState() {}
  virtual void ExitState() {}

 private:
  FishStateType state;
};

/// The fish is left where it is.
class FishIdleState : public FishState {
 public:
  FishIdleState() : FishState(FishStateType::Idle) {}
};

/// The base of the enemies' and the player's Moving states.
class FishMoveState : public FishState {
 public:
  FishMoveState() : FishState(FishStateType::Moving) {}
};

/// The object or component that a state, a buff or a strategy was handed, as a Ref, a pointer or neither.
template <class T>
Ref<T> RefIn(const std::any& data) {
  if (const auto* ref = std::any_cast<Ref<T>>(&data)) return *ref;
  if (const auto* pointer = std::any_cast<T*>(&data)) return *pointer;
  return {};
}

}  // namespace game
