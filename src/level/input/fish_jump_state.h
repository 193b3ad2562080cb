#pragma once

#include "foundation/prelude.h"
#include "level/states/fish_state.h"

namespace game {

class MainCharacter;

/// The player's leap out of the water: steered sideways in the air, and spun by a second press. Landing soon after a
/// spin stuns it. Put it on an object with a trigger collider, which splashes where it meets the water.
class FishJumpState : public FishState {
 public:
  FishJumpState() : FishState(FishStateType::Jump) {}

  float jumpHeight = 8.f;  // the upward push
  float jumpHeightSpeedBoost = 10.f;
  float gravityScale = 1.f;  // rising
  float fallingGravityScale = 3.f;
  Template splashWaterSample;

  /// A press of the jump button: it takes effect once the fish is out of the water.
  void RequestJump() { jump = true; }
  bool IsRoting() const { return isRoting; }
  int JumpCount() const { return jumpCount; }
  Ref<Body> Rigid() const;

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void UpdateState() override;
  void ExitState() override;

 private:
  void OnTriggerEnter(Collider& other) override;

  void Land();
  void AlignToFlight(Object& display, float delta);

  Ref<MainCharacter> main;
  int jumpCount = 0;
  bool jump = false;
  double timeRot = -1000.0;
  bool isRoting = false;
  Vec2 vel;
};

}  // namespace game
