#pragma once

#include "foundation/prelude.h"
#include "level/states/fish_state.h"

namespace game {

class MainCharacter;

/// The player's Moving state: the steering direction becomes the fish's velocity, facing, tilt and swimming pace. It
/// runs every frame and every physics step, so the fish answers the stick in the frame that moved it.
class MainCharacterMoveState : public FishMoveState {
 public:
  bool use8Direction = false;  // turns the whole body towards the heading, in place of a slight tilt
  float movementSmoothing = 0.05f;

  void SetupMovementType(MainCharacter& mainCharacter, Ref<Object> model, float smoothing);

  void EnterState(Fish& fish, Object& model, const Vec3& initScale, const std::any& data) override;
  void UpdateState() override;
  void StepState() override { UpdateState(); }
  void ExitState() override;

 private:
  /// The velocity that keeps it inside the map in the next step.
  Vec2 KeepInMap(Vec2 velocity) const;
  void Tilt(Vec2 direction);
  /// The direction as the fish's own picture sees it: mirrored while it looks left.
  Vec2 Facing(Vec2 direction) const;

  Ref<MainCharacter> main;
  Ref<Body> rigid;
  double lastTilt = 0.0;
};

}  // namespace game
