/*
 * Steers a fish behind a lure, out to a side of the map, away from a danger or straight ahead. The
 * first three prepare on entry and swim a little in each physics step; the last hands the whole
 * trip to a tween. Fleeing and the short swim ahead lead back to Moving if the fish can move,
 * while the end-of-level swim finishes by setting its hit points to zero.
 */
#include "level/states/swim_states.h"

#include "engine/physics/body.h"
#include "level/fish/enemy_controller.h"
#include "population/map/map_in_game_config.h"

namespace game {

// Attract

void FishAttractState::EnterState(Fish& attracted, Object& /*model*/, const Vec3& /*initScale*/, const std::any& data) {
  fish = attracted;
  const auto enemy = fish.As<EnemyController>();
  offsetToHead = enemy ? enemy->DistanceToHeadOffset() : 0.f;
  destinationTrans = RefIn<Object>(data);
  // Drawn once per entry, so the fish keeps one height beside the lure instead of jittering
  // between steps.
  offset = Random::Range(-0.5f, 0.5f);
}

void FishAttractState::StepState() {
  if (!destinationTrans || !fish) return;
  const Object& lure = *destinationTrans;
  const Vec2 back = engine::Normalized(lure.WorldMatrix().x);
  // The target trails the lure by the head offset plus 1: with an offset of 2 and a lure at x 10
  // pointing right, it lies at x 7.
  const Vec2 target = lure.Position2D() - back * (offsetToHead + 1.f) + Vec2(0.f, offset);
  const bool wasFacingRight = fish->facingRight;
  fish->SwimTowards(target, kSpeed);
  if (fish->facingRight != wasFacingRight) {
    fish->GetObject().SetLocalRotation(fish->facingRight ? -kHangAngle : kHangAngle);
  }
}

// Hanging from the lure is over: it swims level again.
void FishAttractState::ExitState() {
  if (fish) fish->GetObject().SetLocalRotation(0.f);
}

// EndLevel

void FishEndLevelState::EnterState(Fish& leaving, Object& /*model*/, const Vec3& /*initScale*/,
                                   const std::any& /*data*/) {
  _Fish = leaving;
  leaving.AddBuff(BuffDefine::ResolveNImmuneAll);
  const Vec2 position = leaving.rigid->Position();
  // At exactly x 0 neither test holds, and the fish leaves by the side it already faces.
  if (position.x < 0.f) leaving.facingRight = false;
  if (position.x > 0.f) leaving.facingRight = true;
  destinationPos = position;
  if (const auto map = MapInGameConfig::Instance()) {
    destinationPos.x = leaving.facingRight ? map->RightZonePos().x : map->LeftZonePos().x;
  }
  leaving.UpdateFlip();
}

void FishEndLevelState::StepState() {
  if (_Fish && _Fish->SwimTowards(destinationPos, kSpeed)) _Fish->SetHp(0);
}

void FishEndLevelState::ExitState() {
  if (_Fish) _Fish->RemoveBuff(BuffDefine::ResolveNImmuneAll);
}

// RunAway

void FishRunAwayState::EnterState(Fish& fleeing, Object& /*model*/, const Vec3& /*initScale*/, const std::any& data) {
  fish = fleeing;
  targetDanger = RefIn<Fish>(data);
  const Vec2 position = fleeing.rigid->Position();
  Vec2 away;
  if (targetDanger) {
    const Vec2 towards = engine::Normalized(targetDanger->GetObject().Position2D() - position);
    const float swerve = engine::AngleOf(towards) + Random::Range(-kLargestSwerve, kLargestSwerve);
    away = engine::LengthSquared(towards) > 0.f ? engine::DirectionOf(swerve) : Vec2();
  }
  // `away` points roughly at the danger, so subtracting it flees: a danger to the right, no swerve
  // and a distance of 5 give a point 5 to the left. Without a danger it is zero, leaving the
  // fish's own position.
  Vec2 destination = position - away * Random::Range(kShortestFlight, kLongestFlight);
  if (const auto map = MapInGameConfig::Instance()) {
    if (isFly) {
      destination.y = std::max(destination.y, map->FlyAwayPos().y);
    } else {
      destination = map->ValidateInSafeWater(destination);
    }
  }
  destinationPoint = Vec3(destination, 0.f);
  if (const auto enemy = fish.As<EnemyController>()) enemy->SetRandomBigger();
}

void FishRunAwayState::StepState() {
  if (!fish) return;
  // A fish that has arrived but cannot move yet stays in this state and is asked again next step.
  if (fish->SwimTowards(Vec2(destinationPoint), fish->curSpeed) && fish->CanMove()) {
    fish->SetState(FishStateType::Moving);
  }
}

// MoveOutMap

void FishMoveOutMapState::EnterState(Fish& fish, Object& /*model*/, const Vec3& /*initScale*/,
                                     const std::any& /*data*/) {
  controller = Ref<Fish>(fish).As<EnemyController>();
  moveTween.Kill();
  if (!controller) return;
  const float length = controller->DistanceToHeadOffset();
  const Vec2 to = fish.rigid->Position() + fish.Forward() * length;
  isInTween = true;
  moveTween = Tween::MoveBody(fish.rigid, to, kSeconds).OnComplete(this, [this] {
    isInTween = false;
    if (controller && controller->CanMove()) controller->SetState(FishStateType::Moving);
  });
}

void FishMoveOutMapState::ExitState() {
  // A swim cut short must not go on moving the body during the next state.
  moveTween.Kill();
  isInTween = false;
}

}  // namespace game
