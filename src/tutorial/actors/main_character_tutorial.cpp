/*
 * Moves the player's fish in two ways that should not overlap: OnUpdate steers the body from the
 * joystick, and the MoveToTarget pair tweens the object along a script. OnUpdate does nothing
 * without a joystick, so calling Deactive hands the fish over to the script; MoveToTarget does not
 * do that itself. Steering and the swim to a point both turn the fish through UpdateFlip, which
 * also restarts idle.
 */
#include "tutorial/actors/main_character_tutorial.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ext/vector_ext.h"
#include "level/anim/spine_anim.h"

namespace game {
namespace {

constexpr float kEatMix = 0.2f;
constexpr float kMaxSwimAnimSpeed = 3.f;

}  // namespace

void MainCharacterTutorial::Deactive() {
  joystick = nullptr;
  // Clears what SmoothDamp carries from frame to frame, or the old motion would leak into the next
  // spell with a joystick.
  velocity = {};
  if (rigid) rigid->velocity = {};
  ChangeIdle();
  // OnUpdate stops adjusting the pace once the joystick is gone, so idle would keep the last
  // swimming speed.
  if (fishAnim) fishAnim->SetTimeScale(1.f);
}

void MainCharacterTutorial::ChangeIdle() {
  if (fishAnim) fishAnim->PlayAnim(SpineAnimType::idle, 0, true);
}

void MainCharacterTutorial::ChangeEat() {
  if (!fishAnim) return;
  fishAnim->PlayAnim(SpineAnimType::eat, 1, false, 1.f, {this, &MainCharacterTutorial::ChangeIdle}, kEatMix);
}

void MainCharacterTutorial::ChangeSuck() {
  if (!fishAnim) return;
  // A bite still running on track 1 would play over the suck animation on track 0.
  fishAnim->ClearTrack(1);
  fishAnim->PlayAnim(SpineAnimType::suck, 0, false, 1.f, {this, &MainCharacterTutorial::ChangeIdle}, kEatMix);
}

void MainCharacterTutorial::ChangeGrowth() {
  if (OnGrowthUp) OnGrowthUp();
}

void MainCharacterTutorial::Flip() {
  facingRight = !facingRight;
  UpdateFlip();
}

void MainCharacterTutorial::UpdateFlip() {
  Object& fish = GetObject();
  const Vec3 angles = fish.LocalAngles();
  fish.SetLocalAngles({angles.x, facingRight ? 0.f : 180.f, angles.z});
  ChangeIdle();
}

Tween MainCharacterTutorial::MoveToTarget(Ref<Object> target, float timeMove, bool isScale, Callback<> onDone) {
  StopMoves();
  const Vec3 to = target->Position();
  if (isScale) Tween::Scale(GetObject(), 0.f, timeMove);
  return Tween::Move(GetObject(), Vec3(to.x, to.y, 0.f), timeMove).OnComplete(std::move(onDone));
}

Tween MainCharacterTutorial::MoveToTarget(Vec2 destination, float timeMove, Callback<> onDone) {
  StopMoves();
  const Vec2 start = GetObject().Position2D();
  Vec2 way = destination - start;
  // A fish already at its destination gets a zero direction, which avoids normalising a vector
  // without length and leaves its facing as it is.
  way = engine::Length(way) <= VectorExt::kEpsilon ? Vec2() : engine::Normalized(way);
  return Tween::Move(GetObject(), Vec3(destination, 0.f), timeMove)
      .Ease(Ease::Linear)
      .OnUpdate(this,
                [this, way] {
                  if ((way.x > 0.f && !facingRight) || (way.x < 0.f && facingRight)) Flip();
                })
      .OnComplete(std::move(onDone));
}

void MainCharacterTutorial::StopMoves() { Tween::KillOf(GetObject()); }

Vec2 MainCharacterTutorial::ClampMap(Vec2 position) const {
  if (!cam || !topLeftTrans || !botRightTrans) return position;
  const Vec3 topLeft = VectorExt::ScreenToWorld(topLeftTrans->GetObject().Position(), *cam);
  const Vec3 botRight = VectorExt::ScreenToWorld(botRightTrans->GetObject().Position(), *cam);
  // World y runs upwards, so the bottom marker gives the lower limit. The std::max calls keep each
  // upper limit from falling below its lower one, which std::clamp does not allow, should the
  // markers ever cross.
  return {std::clamp(position.x, topLeft.x, std::max(topLeft.x, botRight.x)),
          std::clamp(position.y, botRight.y, std::max(botRight.y, topLeft.y))};
}

void MainCharacterTutorial::OnUpdate() {
  if (!joystick) return;
  const Vec2 direction = joystick->Direction() * directionMove;
  if (direction.x > 0.f && !facingRight) {
    facingRight = true;
    UpdateFlip();
  } else if (direction.x < 0.f && facingRight) {
    facingRight = false;
    UpdateFlip();
  }

  rigid->velocity = engine::SmoothDamp(rigid->velocity, direction * speed, velocity, kSmoothingSeconds, Time::Delta());
  const Vec2 here = rigid->Position();
  const Vec2 inside = ClampMap(here);
  // Written back only when the clamp changed something, so a fish inside the area is left to the
  // physics.
  if (inside != here) rigid->SetPosition(inside);

  if (fishAnim) {
    const bool still = VectorExt::IsZero(direction);
    // Half deflection gives 1 + 3 × 0.5 = 2.5 when directionMove is 1; full deflection would give
    // 4 and is capped at 3.
    fishAnim->SetTimeScale(still ? 1.f : std::clamp(1.f + 3.f * engine::Length(direction), 1.f, kMaxSwimAnimSpeed));
  }
}

}  // namespace game
