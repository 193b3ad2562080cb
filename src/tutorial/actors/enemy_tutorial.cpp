/*
 * Settles who eats whom when the mouth of the player's fish touches this fish's trigger. A step
 * arms the fish with two callbacks, and contacts before that are ignored. The levels then choose
 * between BeEaten and EatPlayer; each runs a short scripted move, whose end shows the effects and
 * calls the step back. Switching the fish off and on resets its mark and collider but leaves it
 * armed.
 */
#include "tutorial/actors/enemy_tutorial.h"

#include "engine/physics/collider.h"
#include "level/anim/spine_anim.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/radar_tutorial.h"

namespace game {
namespace {

constexpr float kEatMix = 0.2f;

void ShowAt(Object& effect, Vec3 place) {
  effect.SetPosition(Vec3(place.x, place.y, 0.f));
  effect.SetActive(false);  // a fresh start for an effect that is still playing
  effect.SetActive(true);
}

}  // namespace

void EnemyTutorial::ActiveEatNotify(Callback<> eatDone, Callback<> killMcDone) {
  onEatDone = std::move(eatDone);
  onKillMcDone = std::move(killMcDone);
  armed = true;
  if (eatNotifyObj) eatNotifyObj->SetActive(true);
  // A mouth that already touches it gets a fresh contact now that it counts.
  if (coll && coll->IsEnabled()) {
    coll->SetEnabled(false);
    coll->SetEnabled(true);
  }
}

void EnemyTutorial::DeactiveCollide() {
  if (coll) coll->SetEnabled(false);
}

void EnemyTutorial::ChangeIdle() {
  if (fishAnim) fishAnim->PlayAnim(SpineAnimType::idle, 0, true);
}

void EnemyTutorial::ChangeEat() {
  if (!fishAnim) return;
  // Plays once on track 1, over the idle loop on track 0, and restarts idle when it ends.
  fishAnim->PlayAnim(SpineAnimType::eat, 1, false, 1.f, {this, &EnemyTutorial::ChangeIdle}, kEatMix);
}

Tween EnemyTutorial::MoveToTarget(Ref<Object> target, float timeMove, bool isScale, Callback<> onDone) {
  // Ends an earlier move or scaling, so that two tweens do not pull at the fish together. The
  // target's place is read once below, so a target that moves later is not followed.
  Tween::KillOf(GetObject());
  const Vec3 to = target->Position();
  if (isScale) Tween::Scale(GetObject(), 0.f, timeMove);
  return Tween::Move(GetObject(), Vec3(to.x, to.y, 0.f), timeMove).OnComplete(std::move(onDone));
}

void EnemyTutorial::OnEnable() {
  if (eatVfx) eatVfx->SetActive(false);
  if (eatNotifyObj) eatNotifyObj->SetActive(false);
  ChangeIdle();
  if (coll) coll->SetEnabled(true);
  markEaten = false;
}

void EnemyTutorial::OnTriggerEnter(Collider& other) {
  // Until a step has armed it, nobody would hear of a bite.
  if (!armed) return;
  if (!other.GetObject().HasTag(RadarTutorial::kMouthTag)) return;
  const Ref<RadarTutorial> radar = other.GetObject().Get<RadarTutorial>();
  if (!radar || !radar->mc) return;
  MainCharacterTutorial& player = *radar->mc;
  // With the player at level 2, a fish of level 1 is prey, while one of level 2 or 3 bites. Prey
  // touched while canEat is false is left alone.
  if (level < player.level) {
    if (player.canEat) BeEaten(other.GetObject());
  } else {
    EatPlayer(player);
  }
}

void EnemyTutorial::BeEaten(Object& mouth) {
  // Further contacts during the 0.2 seconds of the bite are ignored, so one bite calls onEatDone
  // once. OnEnable clears the mark.
  if (markEaten) return;
  markEaten = true;
  if (eatNotifyObj) eatNotifyObj->SetActive(false);
  const Ref<MainCharacterTutorial> player = mouth.GetInParents<RadarTutorial>()->mc;
  MoveToTarget(mouth, kBiteSeconds, true, {this, [this, player] {
                                             if (eatVfx) ShowAt(*eatVfx, GetObject().Position());
                                             GetObject().SetActive(false);
                                             if (vfxEatShow && player && player->eatVfxPoint) {
                                               ShowAt(*vfxEatShow, player->eatVfxPoint->Position());
                                             }
                                             // Called last, when the fish is already switched off
                                             // and the effects are showing, so the step finds the
                                             // bite finished.
                                             if (onEatDone) onEatDone();
                                           }});
}

void EnemyTutorial::EatPlayer(MainCharacterTutorial& player) {
  ChangeEat();
  // Keeps the caught fish from eating prey that its mouth crosses on the way. This class does not
  // set it back.
  player.canEat = false;
  // Takes the joystick away, or the player's steering would work against the move that follows.
  player.Deactive();
  player.MoveToTarget(mountPoint, kBiteSeconds, true, {this, [this] {
                                                         if (eatVfx) ShowAt(*eatVfx, mountPoint->Position());
                                                         if (onKillMcDone) onKillMcDone();
                                                       }});
}

}  // namespace game
