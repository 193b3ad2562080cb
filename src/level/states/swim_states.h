#pragma once

#include "level/states/fish_state.h"

namespace game {

class EnemyController;

// The states in which a fish swims to a point of its own, one physics step at a time.

/// Drawn to a lure, and hanging from it.
class FishAttractState : public FishState {
 public:
  static constexpr float kSpeed = 10.f;
  static constexpr float kHangAngle = 90.f;  // degrees

  FishAttractState() : FishState(FishStateType::Attract) {}

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void StepState() override;
  void ExitState() override;

 private:
  Ref<Object> destinationTrans;
  Ref<Fish> fish;
  float offsetToHead = 0.f;
  float offset = 0.f;
};

/// The level is over: the fish swims out by the nearer side, untouchable, and ends there.
class FishEndLevelState : public FishState {
 public:
  static constexpr float kSpeed = 6.f;

  FishEndLevelState() : FishState(FishStateType::EndLevel) {}

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void StepState() override;
  void ExitState() override;

 private:
  Ref<Fish> _Fish;
  Vec2 destinationPos;
};

/// A school member fleeing a danger, to a point a little way off.
class FishRunAwayState : public FishState {
 public:
  static constexpr float kLargestSwerve = 30.f;  // degrees
  static constexpr float kShortestFlight = 2.f;
  static constexpr float kLongestFlight = 7.f;

  FishRunAwayState() : FishState(FishStateType::RunAway) {}

  bool isFly = false;

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void StepState() override;

 private:
  Ref<Fish> fish;
  Ref<Fish> targetDanger;
  Vec3 destinationPoint;
};

/// A short swim straight ahead, by the length of the fish's head.
class FishMoveOutMapState : public FishState {
 public:
  static constexpr float kSeconds = 1.f;

  FishMoveOutMapState() : FishState(FishStateType::MoveOutMap) {}

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void ExitState() override;

 private:
  Ref<EnemyController> controller;
  Tween moveTween;
  bool isInTween = false;
};

}  // namespace game
