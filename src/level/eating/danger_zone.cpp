/*
 * Lets an enemy respond by size to the fish that overlap its trigger: it flees or defends against
 * a bigger one and goes for a smaller edible one. Colliders are turned into fish through FishBody,
 * sizes are compared by InGameDefine, and the outcome goes to `parent` as a move or a state. The
 * common zone is paced by a random draw, while the cuttlefish and the pufferfish pace their
 * defence with `timeCounter`. DefendZone answers the touch itself and drives both fish apart.
 */
#include "level/eating/danger_zone.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/in_game_define.h"
#include "level/score/floating_text_controller.h"
#include "level/states/fish_state.h"

namespace game {
namespace {

constexpr float kShortestPause = 0.5f;  // game seconds between two draws
constexpr float kLongestPause = 2.f;
constexpr double kDefendPause = 4.0;  // game seconds between two defences
constexpr float kHeadOn = 0.99f;      // of the dot product of the two fish's right vectors
constexpr int kDrawBound = 101;       // draws are 0 to 100

/// The way a fish's length points, leaving aside which way it faces: a level fish has (1, 0) whichever way it looks.
/// Mirrored right vectors would point against each other for any two fish that face each other.
Vec2 LengthwaysOf(const Object& object) { return engine::DirectionOf(object.LocalRotation()); }

}  // namespace

// The common zone

void DangerZone::SetUp(float dangerRadius, Vec2 rateChange) {
  if (circleCollider) circleCollider->SetCircle(dangerRadius, circleOffset);
  // Starting the clock at activation makes the fish wait out `cd` before its first draw.
  timeCount = Time::Now();
  rateChangeSpeed = rateChange;
}

// Both ends of the window count: {0, 30} reacts on 31 of the 101 possible draws. A miss starts a
// new pause just as a hit does.
bool DangerZone::Draws() {
  const int draw = Random::Range(0, kDrawBound);
  const bool isInWindow = draw >= static_cast<int>(rateChangeSpeed.x) && draw <= static_cast<int>(rateChangeSpeed.y);
  cd = Random::Range(kShortestPause, kLongestPause);
  timeCount = Time::Now();
  return isInWindow;
}

void DangerZone::React(Fish& other) {
  if (!parent) return;
  if (InGameDefine::SmallerThanFish(parent, other)) {
    parent->ReverseMove(other);
  } else if (other.CanEat() && InGameDefine::BiggerThanFish(parent, other)) {
    parent->AttackMove(other);
  }
}

void DangerZone::TriggerEnter(Collider& collision) {
  // The pause is tested before the draw, so entries during it neither draw nor lengthen it.
  if (!InGameDefine::CompareFishTag(collision) || Time::Now() - timeCount < cd) return;
  if (!Draws()) return;
  if (const auto other = FishBody::FishOf(collision)) React(*other);
}

// The cuttlefish's

void CuttlefishDangerZone::SetUp(float dangerRadius, Vec2 rateChange) {
  timeCounter = 0;
  if (capsuleColl) capsuleColl->SetCapsule({dangerRadius, dangerRadius * 0.5f}, capsuleOffset);
  rateChangeSpeed = rateChange;
}

void CuttlefishDangerZone::TriggerEnter(Collider& collision) {
  const auto other = FishBody::FishOf(collision);
  if (!other || !parent) return;
  if (InGameDefine::SmallerThanFish(parent, other)) {
    // Within the pause the cuttlefish does nothing about a bigger fish; it does not flee instead.
    if (Time::Now() - timeCounter <= kDefendPause) return;
    parent->SetState(FishStateType::Defend);
    timeCounter = Time::Now();
  } else if (InGameDefine::BiggerThanFish(parent, other) && other->CanEat()) {
    parent->AttackMove(*other);
  }
}

// The pufferfish's

void PufferfishDangerZone::SetUp(float dangerRadius, Vec2 rateChange) {
  DangerZone::SetUp(dangerRadius, rateChange);
  timeCounter = 0;
}

// Runs for as long as the overlap lasts and without a draw, beside the inherited reaction on
// entry, which still draws.
void PufferfishDangerZone::OnTriggerStay(Collider& other) {
  const auto body = FishBody::Of(other);
  const auto danger = body ? body->parent : nullptr;
  if (!danger || !parent) return;
  if (InGameDefine::SmallerThanFish(parent, danger)) {
    const bool isRested = Time::Now() - timeCounter > kDefendPause;
    // Above 0.99 the two lengths lie within about 8 degrees of each other. The dot product leaves
    // out the facing, so facingRight has to differ as well.
    const bool isHeadOn = engine::Dot(LengthwaysOf(danger->GetObject()), LengthwaysOf(parent->GetObject())) > kHeadOn &&
                          danger->facingRight != parent->facingRight;
    if (isRested && isHeadOn) {
      parent->SetState(FishStateType::Defend);
      timeCounter = Time::Now();
    } else {
      parent->ReverseMove(*danger);
    }
  } else if (InGameDefine::BiggerThanFish(parent, danger) && danger->CanEat()) {
    parent->AttackMove(*danger);
  }
}

// Spines

void DefendZone::OnTriggerEnter(Collider& other) {
  const auto danger = FishBody::FishOf(other);
  if (!danger || !parent || !InGameDefine::BiggerThanFish(danger, parent)) return;
  if (danger->IsHaveBuff(BuffDefine::Invisible) || danger->IsState(FishStateType::Attract)) return;
  const Vec3 d = engine::Normalized(other.GetObject().Position() - parent->GetObject().Position());
  // With the defender at x 3 and the other fish at x 5, `d` is (1, 0): the defender recoils
  // towards x 2 and the other is pushed the opposite way.
  const Vec2 recoil = parent->rigid->Position() - Vec2(d);
  parent->AddBuff(BuffDefine::Collide, 0.f, durationDefend, Vec3(recoil, -d.z));
  danger->BeingHurt(d, durationDefend);
  if (!danger->isMain) return;
  const auto labels = FloatingTextController::Instance();
  if (labels && danger->eatTextVfxPoint) {
    labels->Spawn(danger->GetObject().Position(), danger->eatTextVfxPoint->Position(), -parent->Score());
  }
}

}  // namespace game
