/*
 * Moves a fish across the map in legs. Enable() puts it beyond one side of the view and sets the
 * first leg; PhysicsStep() swims it and, whenever hasTarget is cleared, either ends the fish or
 * starts another leg to exitX. Fleeing and attacking merely replace the current leg, so the
 * crossing resumes by itself afterwards.
 */
#include "population/movement/barracuda_move.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "level/fish/enemy_controller.h"
#include "population/map/map_in_game_config.h"
#include "population/movement/move_rules.h"

namespace game {
namespace {

constexpr float kBeyondView = 6.f;
constexpr float kOutOfSight = 2.f;  // half its length
constexpr float kEdgeMargin = 2.f;  // from the top and the bottom of the map
constexpr float kVeer = 2.f;        // up or down on each leg
constexpr float kFirstLegShift = 4.f;
constexpr float kArrival = 0.02f;
constexpr float kShortestFlight = 1.f;
constexpr float kLongestFlight = 3.f;

float Veer() { return Random::Range(-kVeer, kVeer); }

}  // namespace

void E_BarracudaMove::Enable(Ref<SplineSizeRuntime> /*data*/) {
  const Rect view = engine::Camera::Main()->View();
  const auto map = MapInGameConfig::Instance();
  // For a view from -10 to 10 the fish starts at -16 or 16, and the exit is the other of the two.
  pointSpawn.x = MoveRules::FlipCoin() ? view.min.x - kBeyondView : view.max.x + kBeyondView;
  pointSpawn.y =
      glm::clamp(Random::Range(view.min.y, view.max.y), map->LimitBot() + kEdgeMargin, map->LimitTop() - kEdgeMargin);

  _Fish->GetObject().SetPosition(Vec3(pointSpawn, 0.f));
  _Fish->facingRight = true;
  exitX = -pointSpawn.x;
  HeadFor({exitX - kFirstLegShift * _Fish->LocalScale().x, pointSpawn.y + Veer()});
  MoveRules::Warn(*_Fish);
}

void E_BarracudaMove::PhysicsStep() {
  EnemyController& fish = *_Fish;
  if (!hasTarget) {
    // The exit is tested only between legs. HasCrossed() may move exitX, so the new leg is set
    // after it.
    if (HasCrossed()) return fish.SetHp(0);
    HeadFor({exitX, fish.rigid->Position().y + Veer()});
    fish.SetRandomSpeed();
  }
  if (fish.DirectionMove() < 0.f && !isChangeMove) {
    isChangeMove = true;
    destinationPoint *= fish.DirectionMove();
    fish.SetRandomBigger();
  }
  if (fish.SwimTowards(destinationPoint * fish.DirectionMove(), fish.curSpeed)) hasTarget = false;
}

void E_BarracudaMove::ReverseMove(Fish& targetDanger) {
  const float distance = Random::Range(kShortestFlight, kLongestFlight);
  HeadFor(_Fish->rigid->Position() - MoveRules::Towards(*_Fish, targetDanger) * distance);
  _Fish->SetRandomSpeed();
}

void E_BarracudaMove::AttackMove(Fish& targetWeaker) {
  // Towards() has length one, so this is a short lunge of one unit towards the prey.
  HeadFor(_Fish->rigid->Position() + MoveRules::Towards(*_Fish, targetWeaker));
  _Fish->SetRandomBigger();
}

bool E_BarracudaMove::HasCrossed() {
  const float x = _Fish->rigid->Position().x;
  if (std::abs(x - exitX) >= kArrival) return false;
  // The camera need not be in the middle of the map, and the fish must not vanish before the player's eyes.
  const Rect view = engine::Camera::Main()->View();
  if (x <= view.min.x - kOutOfSight || x >= view.max.x + kOutOfSight) return true;
  // If the view now runs from 0 to 20, an exit at 16 is in sight, and a fish facing right goes on
  // to 26. That is further out than the 2 units needed to vanish, which leaves room for the camera
  // to follow.
  exitX = _Fish->facingRight ? view.max.x + kBeyondView : view.min.x - kBeyondView;
  return false;
}

void E_BarracudaMove::HeadFor(Vec2 point) {
  destinationPoint = point;
  hasTarget = true;
}

}  // namespace game
