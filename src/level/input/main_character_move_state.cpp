#include "level/input/main_character_move_state.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "level/anim/spine_anim.h"
#include "level/fish/main_character.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kMaxTilt = 6.f;     // degrees
constexpr float kTiltSpeed = 20.f;  // degrees a second
constexpr float kPaceBoost = 3.f;   // the clip runs 1 + 3 times the stick's deflection faster...
constexpr float kMaxPace = 3.f;     // ...up to this

}  // namespace

void MainCharacterMoveState::SetupMovementType(MainCharacter& mainCharacter, Ref<Object> /*model*/, float smoothing) {
  main = &mainCharacter;
  rigid = mainCharacter.Rigid();
  movementSmoothing = smoothing;
  // Back to the slight tilt, the body no longer points where eight directions last turned it.
  if (!use8Direction && rigid) rigid->GetObject().SetLocalRotation(0.f);
  mainCharacter.UpdateFlip();
}

void MainCharacterMoveState::EnterState(Fish& fish, Object& /*model*/, const Vec3& /*initScale*/,
                                        const std::any& /*data*/) {
  if (!main) {
    main = dynamic_cast<MainCharacter*>(&fish);
    rigid = fish.Rigid();
  }
}

void MainCharacterMoveState::UpdateState() {
  if (!main || !rigid) return;
  MainCharacter& fish = *main;
  const Vec2 direction = fish.CanMove() ? fish.SteeringDirection() * fish.DirectionMove() : Vec2();

  if (!fish.isSuck && ((direction.x > 0.f && !fish.facingRight) || (direction.x < 0.f && fish.facingRight))) {
    fish.Flip();
  }

  // A dash places the fish itself; drifting as well would make it reach further at lower frame rates.
  rigid->velocity = fish.isDash ? Vec2() : KeepInMap(direction * fish.curSpeed);

  const float deflection = engine::Length(direction);
  if (fish.anim) fish.anim->SetTimeScale(deflection == 0.f ? 1.f : std::min(1.f + kPaceBoost * deflection, kMaxPace));

  if (use8Direction) {
    // The fish is drawn nose to the right and mirrored when it looks left, so the angle is taken as it looks.
    if (deflection > 0.f) rigid->GetObject().SetLocalRotation(engine::AngleOf(Facing(direction)));
  } else {
    Tilt(direction);
  }
}

void MainCharacterMoveState::ExitState() {
  if (rigid) rigid->velocity = {};
}

Vec2 MainCharacterMoveState::KeepInMap(Vec2 velocity) const {
  const Ref<MapInGameConfig> map = MapInGameConfig::Instance();
  if (!map || !map->topLeft || !map->botRight) return velocity;
  const Vec2 position = rigid->Position();
  const Vec2 inside = map->ClampMap(position);
  if (inside != position) rigid->SetPosition(inside);
  // Stop at the edge in the next step rather than pass it and be pulled back, which would shake the camera.
  const Vec2 next = inside + velocity * Time::kPhysicsStep;
  const Vec2 allowed = map->ClampMap(next);
  return allowed == next ? velocity : (allowed - inside) / Time::kPhysicsStep;
}

Vec2 MainCharacterMoveState::Facing(Vec2 direction) const {
  return {main->facingRight ? direction.x : -direction.x, direction.y};
}

void MainCharacterMoveState::Tilt(Vec2 direction) {
  if (!main->display) return;
  Object& display = *main->display;
  // Nose up is positive whichever way the fish looks.
  const float angle = direction == Vec2() ? 0.f : engine::AngleOf(Facing(direction));
  const float target = std::clamp(angle, -kMaxTilt, kMaxTilt);
  // Called on frames and on physics steps alike, it turns by the game time since it last turned, so that the lean
  // keeps one pace at any frame rate.
  const double now = Time::Now();
  const auto elapsed = static_cast<float>(std::clamp(now - lastTilt, 0.0, 0.1));
  lastTilt = now;
  display.SetLocalRotation(engine::MoveTowardsAngle(display.LocalRotation(), target, kTiltSpeed * elapsed));
}

}  // namespace game
