/*
 * Hides a swallowed fish for the duration given in the bite data, then launches it from the
 * eater's mouth and returns it to normal movement. Entry applies the hiding effects, and the
 * update runs first the stay and then the flight. `isHeld` lets those effects be undone only once
 * per entry, whether the flight timer, the tween or the exit gets there first.
 */
#include "level/states/fish_pouch_state.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "level/eating/field_of_view.h"
#include "level/fish/fish.h"

namespace game {

void FishPouchState::EnterState(Fish& pouched, Object& /*model*/, const Vec3& /*initScale*/, const std::any& data) {
  fish = pouched;
  spit.Kill();
  isFlying = false;
  isHeld = true;
  pouched.ActiveEatCollide(false);
  pouched.Model().SetActive(false);
  pouched.AddBuff(BuffDefine::Invisible);

  const auto* bite = std::any_cast<FishCollideWith::CollideWithData>(&data);
  hasTarget = bite != nullptr;
  target = bite ? *bite : FishCollideWith::CollideWithData{};
  targetFish = target.parentEat;
  targetEat = target.parentEatCollide ? Ref<Object>(target.parentEatCollide->GetObject())
              : target.parentEatFov   ? Ref<Object>(target.parentEatFov->GetObject())
                                      : nullptr;
  timeCount = 0.f;
  playAnim = true;
  cd = target.duration;
}

void FishPouchState::UpdateState() {
  // Tested before `hasTarget`, which Spit has already cleared: in the other order the flight time
  // would never be counted.
  if (isFlying) {
    flightTime += Time::Delta();
    if (flightTime >= kFreeAfter) Free();
    return;
  }
  if (!hasTarget) return;
  if (!targetFish || !targetFish->isActived || !targetEat) {
    hasTarget = false;
    // The damage equals the remaining hit points but is at least 1: a fish with 3 takes 3, one
    // with 0 takes 1.
    return fish->OnDamage(std::max(1, fish->Hp()));
  }
  timeCount += Time::Delta();
  // With a stay of 2 seconds, the eater chews once after 1.8 and the fish leaves after 2.
  if (playAnim && timeCount > kChewShare * cd) {
    playAnim = false;
    targetFish->ChangeEat();
  }
  // A poison that lasts no time at all is spat out at once, rather than never.
  if (timeCount > cd || cd <= 0.f) Spit();
}

void FishPouchState::Spit() {
  hasTarget = false;
  Fish& spat = *fish;
  const Fish& eater = *targetFish;
  const Vec2 mouth = targetEat->Position2D();
  spat.Model().SetActive(true);
  spat.rigid->SetPosition(mouth);
  if (spat.facingRight != eater.facingRight) {
    spat.facingRight = eater.facingRight;
    spat.UpdateFlip();
  }
  const Vec2 ahead = engine::Normalized(eater.GetObject().WorldMatrix().x);
  isFlying = true;
  flightTime = 0.f;
  spit = Tween::MoveBody(spat.rigid, mouth + ahead * kSpitDistance, kSpitSeconds)
             .Ease(Ease::Linear)
             .OnComplete(this, [this] {
               isFlying = false;
               Free();
               fish->MoveNormal();
             });
}

void FishPouchState::Free() {
  if (!std::exchange(isHeld, false)) return;
  cd = 0.f;
  hasTarget = false;
  fish->RemoveBuff(BuffDefine::Invisible);
  fish->ActiveEatCollide(true);
  fish->Model().SetActive(true);
}

void FishPouchState::ExitState() {
  spit.Kill();
  isFlying = false;
  if (fish && fish->isActived) Free();
}

}  // namespace game
