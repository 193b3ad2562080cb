/*
 * Roams by swimming to one destination at a time and drawing a new one once the last is reached or
 * forgotten. Flight and attack simply replace the destination through HeadFor, and PhysicsStep
 * carries the fish there.
 */
#include "population/movement/random_move.h"

#include "engine/physics/body.h"
#include "level/fish/enemy_controller.h"
#include "population/map/map_in_game_config.h"
#include "population/movement/move_rules.h"

namespace game {
namespace {

constexpr float kShortestFlight = 6.f;
constexpr float kLongestFlight = 12.f;

}  // namespace

void E_RandomMove::Enable(Ref<SplineSizeRuntime> /*data*/) {
  MoveRules::PlaceInSpawnZone(*_Fish);
  isChangeMove = false;
  MoveRules::Warn(*_Fish);
}

void E_RandomMove::PhysicsStep() {
  EnemyController& fish = *_Fish;
  if (!hasTarget) {
    HeadFor(MapInGameConfig::RandomPointIn(*fish.movementZone) * fish.DirectionMove());
    fish.SetRandomSpeed();
  }
  // isChangeMove limits this to once per destination; otherwise the point would flip on every
  // step. A factor of -1 turns (4, -2) into (-4, 2) before HeadFor checks it.
  if (fish.DirectionMove() < 0.f && !isChangeMove) {
    isChangeMove = true;
    HeadFor(destinationPoint * fish.DirectionMove());
    fish.SetRandomBigger();
  }
  if (fish.SwimTowards(destinationPoint, fish.curSpeed)) ForgetTarget();
}

void E_RandomMove::ReverseMove(Fish& targetDanger) {
  EnemyController& fish = *_Fish;
  const float distance = Random::Range(kShortestFlight, kLongestFlight);
  Vec2 refuge = fish.rigid->Position() - MoveRules::Towards(fish, targetDanger) * distance;
  if (fish.isFly) refuge.y = std::max(refuge.y, MapInGameConfig::Instance()->FlyAwayPos().y);
  HeadFor(refuge);
  const auto matched = MoveRules::DrawSpeedFromPlayer();
  fish.curSpeed = matched ? *matched : fish.SetRandomBigger();
}

void E_RandomMove::AttackMove(Fish& targetWeaker) {
  // Towards has length one, so the lunge aims one unit ahead, not at the prey itself.
  HeadFor(_Fish->rigid->Position() + MoveRules::Towards(*_Fish, targetWeaker));
  _Fish->SetRandomBigger();
}

void E_RandomMove::HeadFor(Vec2 point) {
  destinationPoint = _Fish->isFly ? point : MapInGameConfig::Instance()->ValidateInWater(point);
  hasTarget = true;
}

}  // namespace game
