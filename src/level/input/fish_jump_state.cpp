/*
 * Runs one leap as a state: entering launches the body, updates count presses, steer and turn the
 * fish, and touching water hands over to Land, which ends the leap. The press count and the time
 * of the latest extra press tie the parts together: UpdateState sets them to drive the spin, and
 * Land reads them to decide on a stun. The leap sets the body's gravity, and Land and ExitState
 * both return it to zero.
 */
#include "level/input/fish_jump_state.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "foundation/sound/sound_controller.h"
#include "level/fish/main_character.h"
#include "level/in_game_define.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kBadLandingWindow = 0.6f;  // seconds after an extra press
constexpr float kSpinTime = 0.5f;
constexpr float kSpinSpeed = 1000.f;  // degrees a second
constexpr float kBadLandingStun = 2.f;
constexpr float kSteerSmoothing = 0.05f;
constexpr float kMaxFlightTilt = 60.f;
constexpr float kFlightTurnSpeed = 200.f;  // degrees a second

}  // namespace

// A body returned here implies that `main` is set, so callers that have checked the body may use
// `main` unchecked.
Ref<Body> FishJumpState::Rigid() const { return main ? main->Rigid() : nullptr; }

void FishJumpState::EnterState(Fish& fish, Object& /*model*/, const Vec3& /*initScale*/, const std::any& /*data*/) {
  // For a fish that is not a MainCharacter the cast gives null, Rigid() is then empty, and the
  // state does nothing.
  if (!main) main = dynamic_cast<MainCharacter*>(&fish);
  jumpCount = 0;
  isRoting = false;
  vel = {};
  const Ref<Body> body = Rigid();
  if (!body) return;
  body->AddImpulse({0.f, main->BoostSpeedActive() ? jumpHeightSpeedBoost : jumpHeight});
  body->gravityScale = 1.f;
}

void FishJumpState::UpdateState() {
  const Ref<Body> body = Rigid();
  if (!body) return;
  MainCharacter& fish = *main;
  const double now = Time::Now();
  const bool inWater = fish.IsInWater();

  if (!inWater && jump) {
    jump = false;
    // The first press counted in the air only marks the leap; the second and later ones restart
    // the spin and the bad landing window.
    if (++jumpCount > 1) timeRot = now;
  }
  if (inWater) {
    Land();
    return;
  }

  const float delta = Time::Delta();
  const Vec2 direction = fish.SteeringDirection() * fish.DirectionMove();
  if ((direction.x > 0.f && !fish.facingRight) || (direction.x < 0.f && fish.facingRight)) fish.Flip();
  // With the default scales the fish falls under three times the gravity it rises with.
  body->gravityScale = body->velocity.y >= 0.f ? gravityScale : fallingGravityScale;

  if (fish.display) {
    Object& display = *fish.display;
    isRoting = jumpCount > 1 && now - timeRot < kSpinTime;
    if (isRoting) {
      // Half a second at this speed is about 500 degrees, so the spin ends at an odd angle and
      // AlignToFlight turns the fish back gradually.
      display.SetLocalRotation(display.LocalRotation() + kSpinSpeed * delta);
    } else {
      AlignToFlight(display, delta);
    }
  }

  const float wanted = direction.x * fish.curSpeed;
  // SmoothDamp keeps its own rate of change between frames; `vel.x` stores that rate, not the
  // speed of the body.
  float smoothed = vel.x;
  body->velocity.x = engine::SmoothDamp(body->velocity.x, wanted, smoothed, kSteerSmoothing, delta);
  vel.x = smoothed;
  if (const Ref<MapInGameConfig> map = MapInGameConfig::Instance(); map && map->topLeft && map->botRight) {
    const Vec2 position = body->Position();
    const Vec2 inside = map->ClampMapX(position);
    if (inside != position) {
      body->SetPosition(inside);
      // Otherwise the leftover speed would press the fish against the side of the map again.
      body->velocity.x = 0.f;
    }
  }
}

void FishJumpState::Land() {
  MainCharacter& fish = *main;
  // Without its fall, a stunned fish would sink on through the stun with nothing to stop it.
  if (const Ref<Body> body = Rigid()) {
    body->gravityScale = 0.f;
    body->velocity = {};
  }
  if (fish.display) fish.display->SetLocalAngles({});
  // Landing 0.55 seconds after the press still stuns, though the 0.5 second spin is over. This
  // must be worked out before the count is cleared.
  const bool badLanding = jumpCount > 1 && Time::Now() - timeRot < kBadLandingWindow;
  jumpCount = 0;
  if (badLanding) fish.AddBuff(BuffDefine::Stun, 0.f, kBadLandingStun);
  // A stun has put it to Idle already.
  if (fish.IsState(FishStateType::Jump)) fish.SetState(FishStateType::Moving);
}

void FishJumpState::AlignToFlight(Object& display, float delta) {
  const Ref<Body> body = Rigid();
  const Vec2 velocity = body->velocity;
  // Hanging still at the top of the leap, it keeps the angle it has.
  if (engine::Length(velocity) < 0.00001f) return;
  const Vec2 heading = engine::Normalized(velocity);
  // Nose up is positive whichever way the fish looks.
  const float angle = engine::AngleOf(heading);
  // Facing left and rising at 135 degrees gives 45, the same nose-up tilt as a mirrored leap to
  // the right.
  const float wanted = main->facingRight ? angle : 180.f - angle;
  const float current = engine::DeltaAngle(0.f, display.LocalRotation());
  const float difference = engine::DeltaAngle(current, wanted);
  if (std::abs(difference) <= 0.01f) return;
  // From 30 degrees with a wanted 80, the difference is 50 and the target is held at 60. Adding
  // the signed difference keeps the turn on the shorter way round before the limit applies.
  const float target = std::clamp(current + difference, -kMaxFlightTilt, kMaxFlightTilt);
  display.SetLocalRotation(engine::MoveTowardsAngle(current, target, kFlightTurnSpeed * delta));
}

// Repeats Land's clean-up because a leap can also end by a change of state away from the water.
void FishJumpState::ExitState() {
  if (const Ref<Body> body = Rigid()) {
    body->gravityScale = 0.f;
    body->velocity = {};
  }
  if (main && main->display) main->display->SetLocalAngles({});
  jumpCount = 0;
  isRoting = false;
}

void FishJumpState::OnTriggerEnter(Collider& other) {
  // Land and ExitState zero the count, so water touched after either makes no splash.
  if (!InGameDefine::CompareWaterTag(other) || jumpCount <= 0 || !main || !splashWaterSample) return;
  const Ref<Object> splash = PoolSystemNoSingleton::RequireObject(splashWaterSample);
  if (!splash) return;
  const Vec2 point = other.ClosestPoint(main->GetObject().Position2D());
  splash->SetPosition(Vec3(point, 0.f));
  if (const auto sound = SoundController::Ins()) sound->PlaySound(SoundDefine::sfxWaterJump);
}

}  // namespace game
