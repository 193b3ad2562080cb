#include "population/movement/golden_fish_move.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "level/fish/enemy_controller.h"
#include "population/map/map_in_game_config.h"
#include "population/movement/move_rules.h"

namespace game {
namespace {

constexpr float kLeg = 3.f;
constexpr float kViewMargin = 0.1f;  // share of the view

}  // namespace

void E_GoldenFishMove::Enable(Ref<SplineSizeRuntime> /*data*/) {
  hasTarget = false;
  MoveRules::PlaceInSpawnZone(*_Fish);
  const auto across = [] { return Random::Range(kViewMargin, 1.f - kViewMargin); };
  destinationPoint = KeptInSea(engine::Camera::Main()->ViewportToWorld(Vec2{across(), across()}));
  directionMove = engine::Normalized(destinationPoint - _Fish->rigid->Position()) * kLeg;
  MoveRules::Warn(*_Fish);
}

void E_GoldenFishMove::PhysicsStep() {
  EnemyController& fish = *_Fish;
  if (!std::exchange(hasTarget, true)) {
    destinationPoint = KeptInSea(destinationPoint + directionMove);
    fish.SetRandomSpeed();
  }
  if (!fish.SwimTowards(destinationPoint, fish.curSpeed)) return;
  hasTarget = false;
  if (HasCrossed()) fish.SetHp(0);
}

// A steep line would take it out through the sand or into the sky; it slides along the edge instead and crosses all the
// same.
Vec2 E_GoldenFishMove::KeptInSea(Vec2 point) const {
  const auto map = MapInGameConfig::Instance();
  point.y = map->ClampMap(point).y;
  return _Fish->isFly ? point : map->ValidateInWater(point);
}

bool E_GoldenFishMove::HasCrossed() const {
  const auto map = MapInGameConfig::Instance();
  const float x = _Fish->rigid->Position().x;
  return _Fish->facingRight ? x >= map->RightZonePos().x : x <= map->LeftZonePos().x;
}

}  // namespace game
