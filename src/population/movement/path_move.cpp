#include "population/movement/path_move.h"

#include "engine/physics/body.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "population/movement/move_rules.h"
#include "population/paths/spline_controller.h"

namespace game {
namespace {

using engine::Distance, engine::SplineDirection, engine::SplineWrap;

constexpr float kFlightSeconds = 2.5f;
constexpr float kOnTheSpot = 0.001f;
constexpr float kRejoinSpread = 3.f;  // sideways, so that fish that were herded together do not return in one clump

Ref<SplineSizeRuntime> AnyPath() {
  const auto paths = SplineController::Instance();
  return paths ? paths->GetRandomSplineSize() : nullptr;
}

// Facing (1, 0) with the player towards (0.6, 0.8) gives 0.6, so ahead; exactly sideways gives 0
// and does not count.
bool IsPlayerAheadOf(const Fish& fish) {
  const auto level = GameController::Ins();
  return level && engine::Dot(fish.Forward(), MoveRules::Towards(fish, *level->MainChar())) > 0.f;
}

}  // namespace

void E_DreamTekMove::Enable(Ref<SplineSizeRuntime> data) {
  if (const auto path = data ? data : AnyPath()) {
    SetOut(*path);
    return MoveRules::Warn(*_Fish);
  }
  // SetOut, which assigns the follower, is skipped here, so methods must test roaming before they
  // touch the follower.
  roaming = EnemyMoveFactory::GetEnemyMove(EnemyMoveType::Random);
  roaming->_Fish = _Fish;
  roaming->Enable({});
}

void E_DreamTekMove::SetOut(const SplineSizeRuntime& path) {
  EnemyController& fish = *_Fish;
  isDeadWhenEnd = path.CurDelaySpawn() > 0.f;
  follower = fish.splineFollower;
  follower->wrap = isDeadWhenEnd ? SplineWrap::Loop : SplineWrap::PingPong;
  follower->spline = path.spline;
  // A random lane as a share of the width: size 4 and a draw of -1 give -0.25. The test for 0
  // avoids a division by zero.
  follower->offset = {path.size == 0.f ? 0.f : Random::Range(-path.size / 2.f, path.size / 2.f) / path.size, 0.f};

  const bool isForward = MoveRules::FlipCoin();
  follower->direction = lastDir = curDir = isForward ? SplineDirection::Forward : SplineDirection::Backward;
  follower->SetPercent(isForward ? 0.f : 1.f);
  follower->speed = std::abs(fish.SetRandomSpeed());

  const Vec2 start = path.posStart(), end = path.posEnd();
  if (start.x != end.x) fish.facingRight = (start.x < end.x) == isForward;
  fish.GetObject().SetPosition(Vec3(isForward ? start : end, 0.f));
  destinationPoint = lastRigidPos = fish.rigid->Position();
  follower->SetEnabled(true);
}

void E_DreamTekMove::PhysicsStep() {
  if (roaming) return roaming->PhysicsStep();
  const Vec2 position = _Fish->rigid->Position();
  _Fish->FaceTowards(position.x - std::exchange(lastRigidPos, position).x);
  if (isPendingSpline) StepOffPath();
  if (!isReversing) return;
  reverseCounter += Time::kPhysicsStep;
  // A direction other than the one noted in ReverseMove, as after a turn at the path's end, also
  // ends the flight.
  if (reverseCounter > kFlightSeconds || follower->direction != lastDir) EndReverse();
}

void E_DreamTekMove::LeavePathFor(Vec2 point) {
  follower->SetEnabled(false);
  destinationPoint = point;
  isPendingSpline = true;
}

void E_DreamTekMove::StepOffPath() {
  Body& rigid = *_Fish->rigid;
  const Vec2 position = rigid.Position();
  rigid.MovePosition(engine::MoveTowards(position, destinationPoint, _Fish->curSpeed * Time::kPhysicsStep));
  if (Distance(position, destinationPoint) > kOnTheSpot) return;

  // The first goal is reached, so the follower's position becomes the next. Only when the fish is
  // there too does the follower resume and another lunge become possible.
  destinationPoint = follower->Position();
  if (Distance(position, destinationPoint) > kOnTheSpot) return;
  isPendingSpline = false;
  follower->SetEnabled(true);
  isCanAttack = true;
}

void E_DreamTekMove::ReverseMove(Fish& targetDanger) {
  if (roaming) return roaming->ReverseMove(targetDanger);
  const auto matched = MoveRules::DrawSpeedFromPlayer();
  follower->speed = matched ? *matched : _Fish->SetRandomBigger();
  // A fish with the player behind it keeps its heading and only changes speed. lastDir must be
  // noted after the flip, or PhysicsStep would end the flight at once.
  if (IsPlayerAheadOf(*_Fish)) follower->FlipDirection();
  lastDir = follower->direction;
  reverseCounter = 0.f;
  isReversing = true;
}

void E_DreamTekMove::EndReverse() {
  follower->speed = std::abs(_Fish->SetRandomSpeed());
  isReversing = false;
  reverseCounter = 0.f;
}

void E_DreamTekMove::AttackMove(Fish& targetWeaker) {
  if (roaming) return roaming->AttackMove(targetWeaker);
  if (!std::exchange(isCanAttack, false)) return;
  LeavePathFor(targetWeaker.rigid->Position());
  _Fish->SetRandomBigger();
}

void E_DreamTekMove::Pause(bool isPause) {
  if (roaming) return roaming->Pause(isPause);
  if (!follower->spline) return;
  const Vec2 position = _Fish->rigid->Position();
  if (isPause) return LeavePathFor(position);
  // A fish that is no longer where the pause left it was moved meanwhile, so it rejoins near its
  // new place. This comparison must precede LeavePathFor, which overwrites destinationPoint.
  if (Distance(position, destinationPoint) > kOnTheSpot) {
    follower->SetPercent(follower->spline->Project(position + Vec2(Random::Range(-kRejoinSpread, kRejoinSpread), 0.f)));
  }
  LeavePathFor(follower->Position());
}

void E_DreamTekMove::Reached(SplineDirection heading) {
  if (isReversing) EndReverse();
  // curDir keeps the direction of release through every flip, so a fish that flees back to its
  // starting end survives.
  if (!isDeadWhenEnd || heading != curDir) return;
  const Ref<Fish> fish = _Fish;
  fish->SetHp(0);
  GameEvent::OnDeadWithOtherFish(fish);
}

void E_DreamTekMove::Disable() {
  if (roaming) return;
  follower->SetEnabled(false);
  follower->spline = nullptr;
}

}  // namespace game
