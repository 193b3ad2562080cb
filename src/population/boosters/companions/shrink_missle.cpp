/*
 * Flies a pooled missile to one fish in two phases and lifts that fish's Shrink buff on arrival.
 * SetUp starts the clock; physics steps steer by velocity for the first second, and then a tween
 * takes the body to the fish's position at that moment. Contact while steering or the end of the
 * tween leads to End.
 */
#include "population/boosters/companions/shrink_missle.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/in_game_define.h"

namespace game {
namespace {

constexpr double kHomingSeconds = 1;
constexpr float kStraightSeconds = 0.6f;
constexpr float kNoseAngle = 90.f;  // the picture points up

}  // namespace

void ShrinkMissle::SetUp(Ref<Fish> fish, float speed, float rot, Callback<> onEnd) {
  target = fish;
  movementSpeed = speed;
  rotateSpeed = rot;
  onDone = std::move(onEnd);
  isSetUp = true;
  isForwardMove = false;
  timeCount = Time::Now();
}

void ShrinkMissle::OnDisable() {
  isSetUp = false;
  // A tween left running would go on moving the body after the pool hands it out again.
  Tween::KillOf(rigid);
}

void ShrinkMissle::OnPhysicsStep() {
  if (!IsHoming()) return;
  if (!target || !target->GetObject().IsActiveInScene()) return GetObject().SetActive(false);
  Time::Now() - timeCount < kHomingSeconds ? Steer() : FlyStraight();
}

void ShrinkMissle::Steer() {
  const Vec2 wanted = engine::Normalized(target->GetObject().Position2D() - rigid->Position());
  const Vec2 nose = engine::DirectionOf(GetObject().LocalRotation() + kNoseAngle);
  // The cross product of two unit vectors is the sine of the angle between them, so the turn slows
  // as the nose lines up. At a rotateSpeed of 500, being 90 degrees off turns at 500 and 30
  // degrees off at 250.
  rigid->angularVelocity = -engine::Cross(wanted, nose) * rotateSpeed;
  rigid->velocity = nose * movementSpeed;
}

void ShrinkMissle::FlyStraight() {
  // From here IsHoming is false, so physics steps and contacts are ignored and the flight ends
  // through the tween.
  isForwardMove = true;
  rigid->angularVelocity = 0.f;
  rigid->velocity = {};
  const Vec2 goal = target->GetObject().Position2D();
  // A goal straight to the right has angle 0, which gives a rotation of -90 for a picture that
  // points up.
  GetObject().SetLocalRotation(engine::AngleOf(goal - rigid->Position()) - kNoseAngle);
  Tween::MoveBody(rigid, goal, kStraightSeconds).OnComplete(this, &ShrinkMissle::End);
}

bool ShrinkMissle::IsEndedBy(const Collider& other) const {
  try {
    if (!InGameDefine::CompareFishTag(other)) return false;
    const auto body = FishBody::Of(other);
    // The body of another fish is passed through; a fish collider without a body counts as a hit.
    return !body || body->parent == target;
  } catch (const std::exception& error) {
    Log::Error("Missle error: {}", error.what());
    return true;
  }
}

void ShrinkMissle::OnTriggerEnter(Collider& other) {
  if (IsHoming() && target && IsEndedBy(other)) End();
}

void ShrinkMissle::End() {
  // Cleared first, so that a contact raised during the steps below cannot end the flight twice.
  isSetUp = false;
  if (const auto fish = std::exchange(target, nullptr)) {
    if (vfxHit && fish->isActived) PoolSystemNoSingleton::RequireObjectAt(vfxHit, fish->GetObject().Position());
    fish->RemoveBuff(BuffDefine::Shrink);
  }
  std::exchange(onDone, nullptr)();
  GetObject().SetActive(false);
}

}  // namespace game
