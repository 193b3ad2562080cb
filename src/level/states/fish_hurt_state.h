#pragma once

#include "level/states/fish_state.h"

namespace game {

class EnemyController;

/// A fish that takes several bites, just bitten by the player: it turns on the player in a rage for a few seconds. At
/// its last hit point it shrinks instead, to be eaten like any small fish.
class FishHurtState : public FishState {
 public:
  static constexpr float kRageSeconds = 3.f;      // game time
  static constexpr float kAttackAfter = 0.7f;     // real time
  static constexpr float kMarkerBackAfter = 1.f;  // real time
  static constexpr float kShrinkSeconds = 0.3f;

  FishHurtState() : FishState(FishStateType::Hurt) {}

  Ref<Object> aimPointObj;  // the bite marker
  Ref<Object> offsetPoint;  // where on the fish the player is aimed at

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void UpdateState() override;
  void StepState() override;

 private:
  void OnEnable() override;

  Ref<Fish> mainTarget;
  Ref<EnemyController> _Fish;
  float timeCounter = 0.f;
  float chaseSpeed = 0.f;
  bool canAttack = false;
  Tween attackDelay;
  Tween markerDelay;
};

}  // namespace game
