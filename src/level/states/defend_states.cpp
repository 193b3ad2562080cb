/*
 * Runs two defences that each end by themselves in the Moving state. The cuttlefish's lasts as
 * long as the tween that carries its body backwards, the pufferfish's as long as a real-time
 * delay. Both remember the fish, so that their callbacks can check that it is still in Defend
 * before they change its state.
 */
#include "level/states/defend_states.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/anim/spine_anim.h"
#include "level/fish/enemy_controller.h"
#include "population/creatures/ink_trap.h"

namespace game {

// The cuttlefish

void CuttlefishDefendState::EnterState(Fish& defender, Object& /*model*/, const Vec3& /*initScale*/,
                                       const std::any& /*data*/) {
  fish = defender;
  if (inkTrailObj) inkTrailObj->SetActive(true);
  if (inkTrapObj && inkPointTrans && PoolSystemNoSingleton::Ins()) {
    const auto enemy = fish.As<EnemyController>();
    // A fish without an enemy controller leaves a trap of zero seconds.
    const float seconds = enemy ? enemy->fishStatInGame.InkDuration() : 0.f;
    if (const auto trap = PoolSystemNoSingleton::RequireObject<InkTrap>(inkTrapObj)) {
      trap->SetUp(seconds, inkPointTrans->Position());
    }
  }
  if (defender.anim) defender.anim->PlayAnim(SpineAnimType::idle_2, 0, false, 1.f, {fish, &Fish::ChangeIdle});
  const Vec2 from = defender.rigid->Position();
  // The retreat runs against the facing: from x = 2, a fish facing right ends at -3, one facing
  // left at 7.
  const Vec2 to{from.x + (defender.facingRight ? -kRetreat : kRetreat), from.y};
  // An earlier retreat is stopped first, so that two tweens never pull at the body.
  retreat.Kill();
  retreat = Tween::MoveBody(defender.rigid, to, kRetreatSeconds).OnComplete(this, &CuttlefishDefendState::Retreated);
}

void CuttlefishDefendState::Retreated() {
  // The trail goes out even when the fish has left Defend or can't move; only the change of state
  // depends on that.
  if (inkTrailObj) inkTrailObj->SetActive(false);
  if (fish && fish->CanMove() && fish->IsState(FishStateType::Defend)) fish->SetState(FishStateType::Moving);
}

// The pufferfish

void PufferfishDefendState::EnterState(Fish& defender, Object& /*model*/, const Vec3& /*initScale*/,
                                       const std::any& /*data*/) {
  fish = defender;
  if (defendObj) defendObj->SetActive(true);
  if (bodyCollide) bodyCollide->SetEnabled(false);
  if (defender.anim) {
    defender.anim->PlayAnim(SpineAnimType::flip, 0, false, 1.f,
                            {this, [this] {
                               // The flip may finish after the state has been left, when the
                               // looping idle would override another state's animation.
                               if (fish && fish->IsState(FishStateType::Defend) && fish->anim) {
                                 fish->anim->PlayAnim(SpineAnimType::idle_2, 0, true);
                               }
                             }});
  }
  tweenDelay.Kill();
  tweenDelay = Tween::CallAfterReal(this, kPuffSeconds, [this] {
    if (fish && fish->IsState(FishStateType::Defend)) fish->SetState(FishStateType::Moving);
  });
}

void PufferfishDefendState::ExitState() {
  // Without this, the delay of a stay that was cut short could end the next one too early.
  tweenDelay.Kill();
  if (fish) fish->ChangeIdle();
  if (defendObj) defendObj->SetActive(false);
  if (bodyCollide) bodyCollide->SetEnabled(true);
}

}  // namespace game
