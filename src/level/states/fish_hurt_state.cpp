/*
 * Plays out an enemy's answer to a bite. EnterState picks the chase speed and starts two real-time
 * delays, one before the attack and one before the marker returns. StepState then swims at the
 * target, while UpdateState watches hit points and time and ends the rage.
 */
#include "level/states/fish_hurt_state.h"

#include "data/save/user_save_data.h"
#include "engine/physics/body.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/fish_vfx.h"
#include "level/in_game_define.h"

namespace game {
namespace {

constexpr float kSlowestChase = 0.5f;  // of the player's speed
constexpr float kFastestChase = 0.8f;

}  // namespace

void FishHurtState::OnEnable() {
  if (aimPointObj) aimPointObj->SetActive(true);
}

void FishHurtState::EnterState(Fish& fish, Object& /*model*/, const Vec3& /*initScale*/, const std::any& data) {
  timeCounter = 0.f;
  canAttack = false;
  mainTarget = RefIn<Fish>(data);
  _Fish = Ref<Fish>(fish).As<EnemyController>();
  const bool isEarlyGame = UserSaveData::Ins()->curLevel < InGameDefine::LevelRunAway;
  if (isEarlyGame && _Fish) {
    chaseSpeed = _Fish->SetRandomBigger();
  } else {
    // A target speed of 10 gives a chase at 5 to 8, so the player can outswim it. Without a
    // target, the fish's own speed is the base.
    chaseSpeed = (mainTarget ? mainTarget->curSpeed : fish.curSpeed) * Random::Range(kSlowestChase, kFastestChase);
  }
  if (fish.Hp() > 1) {
    if (fish.vfx) fish.vfx->PlaySingleVfxWithAction(FishVfxAction::Rage);
    if (aimPointObj) aimPointObj->SetActive(false);
  }
  // A new bite restarts both waits; a delay left from the last one would let the fish attack too
  // early.
  attackDelay.Kill();
  markerDelay.Kill();
  attackDelay = Tween::CallAfterReal(this, kAttackAfter, [this] { canAttack = true; });
  markerDelay = Tween::CallAfterReal(this, kMarkerBackAfter, [this, hurt = Ref<Fish>(fish)] {
    // Hit points are read again here, as they may have dropped during the wait; at the last one
    // the marker stays hidden.
    if (hurt && hurt->Hp() > 1 && aimPointObj) aimPointObj->SetActive(true);
  });
}

void FishHurtState::UpdateState() {
  if (!_Fish) return;
  Fish& fish = *_Fish;
  if (fish.Hp() == 1) {
    if (aimPointObj) aimPointObj->SetActive(false);
    fish.AddBuff(BuffDefine::Shrink, 0.f, kShrinkSeconds);
    return;
  }
  if (fish.Hp() < 1) return;
  const bool isChasing = mainTarget && mainTarget->isActived;
  // The rage clock stands still until the attack begins, so a full rage lasts 0.7 real seconds
  // plus 3 game seconds.
  if (isChasing && !canAttack) return;
  if (isChasing) {
    timeCounter += Time::Delta();
    if (timeCounter <= kRageSeconds) return;
  }
  // A target that is gone ends the rage at once, even during the wait before the attack.
  if (fish.vfx) fish.vfx->StopSingleVfxWithAction(FishVfxAction::Rage);
  fish.MoveNormal();
}

void FishHurtState::StepState() {
  if (!_Fish || _Fish->Hp() <= 1 || !canAttack || !mainTarget || !mainTarget->isActived) return;
  Vec2 aim = mainTarget->rigid->Position();
  // Shifts the aim so that the offset point, not the fish's centre, meets the target: a target at
  // x = 10 and an offset of 2 give 8.
  if (offsetPoint) aim.x -= offsetPoint->LocalPosition().x;
  _Fish->SwimTowards(aim, chaseSpeed);
}

}  // namespace game
