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
  destinationPoint = engine::Camera::Main()->ViewportToWorld(Vec2{across(), across()});
  directionMove = engine::Normalized(destinationPoint - _Fish->rigid->Position()) * kLeg;
  MoveRules::Warn(*_Fish);
}

void E_GoldenFishMove::PhysicsStep() {
  EnemyController& fish = *_Fish;
  if (!std::exchange(hasTarget, true)) {
    destinationPoint += directionMove;
    fish.SetRandomSpeed();
  }
  if (!fish.SwimTowards(destinationPoint, fish.curSpeed)) return;
  hasTarget = false;
  if (HasCrossed()) fish.SetHp(0);
}

bool E_GoldenFishMove::HasCrossed() const {
  const auto map = MapInGameConfig::Instance();
  const float x = _Fish->rigid->Position().x;
  return _Fish->facingRight ? x >= map->RightZonePos().x : x <= map->LeftZonePos().x;
}

}  // namespace game
