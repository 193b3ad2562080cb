/*
 * Keeps a guardian model wandering around a point on the player's fish. SetUp attaches it and
 * enables the updates, which stop again when the object is disabled.
 */
#include "population/boosters/companions/shield_fish.h"

#include "level/fish/main_character.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void ShieldFish::SetUp(MainCharacter& mainParent) {
  mainParent.AddShield(this);
  Object& self = GetObject();
  // A pooled object may still carry the pose of its last use, so its local transform is reset
  // under the new parent.
  self.SetParent(mainParent.shieldFishPoint, false);
  self.SetLocalPosition(Vec3());
  self.SetLocalAngles(Vec3());
  self.SetLocalScale(1.f);
  model->SetLocalPosition(Vec3());
  isSetUp = true;
  PickPatrolPoint();
}

void ShieldFish::PickPatrolPoint() { targetPosition = Random::InsideUnitCircle() * patrolRadius; }

void ShieldFish::OnUpdate() {
  if (!isSetUp) return;
  if (!isMoving && waitTimer <= 0.f) {
    PickPatrolPoint();
    isMoving = true;
  }
  const Vec2 position = engine::MoveTowards(Vec2(model->LocalPosition()), targetPosition, speed * Time::Delta());
  model->SetLocalPosition(position);
  // An arrival picks the next point at once and starts the wait. At the default speed of 5, the
  // longest trip of 4 units takes 0.8 seconds, so the fish then rests until the 1 second is over.
  if (engine::Distance(position, targetPosition) < kArrivalDistance && waitTimer <= 0.f) {
    PickPatrolPoint();
    isMoving = false;
    waitTimer = waitTime;
  }
  if (waitTimer > 0.f) waitTimer -= Time::Delta();
}

}  // namespace game
