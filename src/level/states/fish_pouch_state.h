#pragma once

#include "level/eating/fish_collide_with.h"
#include "level/states/fish_state.h"

namespace game {

/// A poisonous fish inside the mouth of the fish that took it, out of sight and untouchable, until it is spat out
/// ahead of that mouth. It dies with its eater.
class FishPouchState : public FishState {
 public:
  static constexpr float kSpitSeconds = 0.5f;  // game time of the flight out
  static constexpr float kSpitDistance = 7.f;  // ahead of the mouth
  static constexpr float kFreeAfter = 0.25f;   // game seconds of the flight before it can be eaten again
  static constexpr float kChewShare = 0.9f;    // of the stay, when the eater chews

  FishPouchState() : FishState(FishStateType::Pouch) {}

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void UpdateState() override;
  void ExitState() override;

 private:
  void Spit();
  /// Visible, touchable and biting again.
  void Free();

  Ref<Fish> fish;
  float timeCount = 0.f;
  float cd = 0.f;
  FishCollideWith::CollideWithData target;
  bool hasTarget = false;
  Ref<Fish> targetFish;
  bool playAnim = false;
  Ref<Object> targetEat;
  float flightTime = 0.f;
  bool isFlying = false;
  bool isHeld = false;  // the entry's effects are still to be undone
  Tween spit;
};

}  // namespace game
