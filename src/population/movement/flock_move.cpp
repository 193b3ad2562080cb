#include "population/movement/flock_move.h"

#include "engine/physics/body.h"
#include "level/fish/enemy_controller.h"
#include "level/states/enemy_move_state.h"
#include "population/flocks/flock_controller.h"
#include "population/map/map_in_game_config.h"
#include "population/movement/move_rules.h"

namespace game {
namespace {

constexpr float kArrival = 0.5f;
constexpr float kStrayCheckSeconds = 2.f;

// Times the speed of the school's path.
constexpr float kSlowestFlier = 1.1f;
constexpr float kFastestFlier = 1.5f;

}  // namespace

void E_FlockMove::Enable(Ref<SplineSizeRuntime> /*data*/) {
  EnemyController& fish = *_Fish;
  Flock = fish.moveState->flockController;
  agent = fish.GetObject().Get<engine::NavAgent>();
  if (Flock->isMoveSpline) {
    fish.curSpeed = Flock->SplineSpeed() * (fish.isFly ? Random::Range(kSlowestFlier, kFastestFlier) : 1.f);
  } else {
    fish.SetRandomSpeed();
  }
  agent->speed = fish.curSpeed;
  oldPos = fish.rigid->Position();
}

void E_FlockMove::PhysicsStep() {
  EnemyController& fish = *_Fish;
  const Vec2 position = fish.rigid->Position();
  if (!Flock->isMoveSpline && engine::Distance(position, Flock->target->Position2D()) < kArrival) {
    Flock->ChangeDestination();
  }
  counter += Time::kPhysicsStep;
  if (counter > kStrayCheckSeconds) {
    counter = 0.f;
    if (MapInGameConfig::Instance()->IsOutReverse(position)) return fish.SetHp(0);
  }
  fish.FaceTowards(engine::Normalized(position - std::exchange(oldPos, position)).x);
}

void E_FlockMove::ReverseMove(Fish& targetDanger) {
  // A pointer fits in the state's data without memory of its own; the state takes a Ref of it as it starts.
  if (MoveRules::FlipCoin()) _Fish->SetState(FishStateType::RunAway, &targetDanger);
}

}  // namespace game
