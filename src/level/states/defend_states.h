#pragma once

#include "level/states/fish_state.h"

namespace game {

/// A small cuttlefish in danger: it leaves a cloud of ink and backs away.
class CuttlefishDefendState : public FishState {
 public:
  static constexpr float kRetreat = 5.f;          // units along x
  static constexpr float kRetreatSeconds = 0.8f;  // game time

  CuttlefishDefendState() : FishState(FishStateType::Defend) {}

  Ref<Object> inkPointTrans;
  Ref<Object> inkTrailObj;
  Template inkTrapObj;

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;

 private:
  void Retreated();

  Ref<Fish> fish;
  Tween retreat;
};

/// A small pufferfish in danger: it puffs up its spines for a while, and cannot be eaten meanwhile.
class PufferfishDefendState : public FishState {
 public:
  static constexpr float kPuffSeconds = 2.f;  // real time

  PufferfishDefendState() : FishState(FishStateType::Defend) {}

  Ref<Object> defendObj;
  Ref<Collider> bodyCollide;

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void ExitState() override;

 private:
  Ref<Fish> fish;
  Tween tweenDelay;
};

}  // namespace game
