#pragma once

#include "level/states/fish_state.h"

namespace game {

class FieldOfView;
class FishCollideWith;
class FlockController;

/// A fish that is being eaten: bitten, it is carried into the mouth and swallowed; sucked, it is drawn to the player's
/// mouth until it reaches it. The eater is then paid. A prey bigger than the player slips out of the suck.
class FishEatenState : public FishState {
 public:
  static constexpr float kBiteSeconds = 0.2f;     // game time
  static constexpr float kLongestStruggle = 1.f;  // game seconds that a bigger prey is held by the suck

  FishEatenState() : FishState(FishStateType::Eaten) {}

  Ref<FlockController> flockController;  // the school of a member
  bool isBaracuda = false;

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void UpdateState() override;
  void StepState() override;
  void ExitState() override;

 private:
  void Swallow();
  void SuckStep();
  void SwallowSucked();
  /// Lets the prey swim off again, as big as it was.
  void Release();
  /// The player's share of a meal that it took at `mouth`.
  void PayPlayer(Fish& eater, const Vec3& mouth, bool withGold);

  Ref<Fish> main;
  Ref<FishCollideWith> target;
  Ref<FieldOfView> target2;
  Ref<Object> model;
  Vec3 modelScale;  // the prey's size when it was caught
  bool isBiggerThanMC = false;
  float time = 0.f;
  float localScale = 0.f;
  Tween bite;
};

}  // namespace game
