/*
 * Carries out the effects on a fish: Affect makes the change when an instance starts, and
 * NotAffect takes it back when the last instance of the kind ends. Run sets Target before Affect,
 * and the fish may be gone by the time of NotAffect, which therefore tests it. An effect that
 * needs data reads it in Affect, so TransferData has to come before Run. Some effects start or end
 * others on the same fish, which makes the order of steps inside them matter.
 */
#include "level/buffs/buff_objects.h"

#include <limits>

#include "engine/physics/body.h"
#include "foundation/sound/sound_controller.h"
#include "level/anim/spine_anim.h"
#include "level/eating/fish_body.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/fish_vfx.h"
#include "level/fish/main_character.h"
#include "level/game_event.h"
#include "population/spawning/enemy_spawner.h"

namespace game {
namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kFirstGhostSeconds = 0.2f;
constexpr float kGhostEvery = kShrinkSeconds / 3.f;

void PlayVfx(Fish& fish, FishVfxAction action, bool isLoop) {
  if (fish.vfx) fish.vfx->PlaySingleVfxWithAction(action, isLoop);
}

void StopVfx(Fish& fish, FishVfxAction action) {
  if (fish.vfx) fish.vfx->StopSingleVfxWithAction(action);
}

/// Only the player's own troubles are heard.
void PlayerSound(const Fish& fish, SoundDefine sound) {
  if (!fish.isMain) return;
  if (const auto controller = SoundController::Ins()) controller->PlaySound(sound);
}

/// Where the spawner has met no small fish yet, a shrunk one keeps its own worth.
void TakeSmallestWorth(EnemyController& enemy) {
  const Vec2 minScore = *EnemySpawner::MinScore;
  // A pair of 1000s, and below it the largest int, stand for nothing recorded yet. The two are
  // tested apart, so a fish may take a new score and still keep its own experience.
  if (minScore != Vec2(1000.f)) {
    enemy.SetScore(Random::Range(static_cast<int>(minScore.x), static_cast<int>(minScore.y) + 1));
  }
  const int minExp = *EnemySpawner::MinExp;
  if (minExp != std::numeric_limits<int>::max()) enemy.SetExp(static_cast<float>(minExp));
}

}  // namespace

void InvisibleBuff::Affect() {
  if (Duration > 0.f && Target->anim) Target->anim->PlayAnimator(true);
}

void InvisibleBuff::NotAffect() {
  // Does not look at Duration: the last instance to end may be an endless one while a timed one
  // started the blinking.
  if (Target && Target->anim) Target->anim->PlayAnimator(false);
}

void ResolveCCBuff::Affect() {
  Target->RemoveBuff(BuffDefine::Stun);
  Target->RemoveBuff(BuffDefine::Root);
  // It may end itself inside its own Affect, because Run holds a reference to the instance and
  // starts no countdown once onDone is spent.
  Target->RemoveBuff(BuffDefine::ResolveCC);
}

void ResolveNImmuneAllBuff::Affect() {
  // The others go first: ending an Attract switches the eat collider back on, which must not
  // happen after the switch-off below.
  Target->RemoveAllBuffWithout(BuffDefine::ResolveNImmuneAll);
  Target->ActiveAllCollide(false);
}

void ResolveNImmuneAllBuff::NotAffect() {
  if (Target) Target->ActiveAllCollide(true);
}

void StunDebuff::Affect() {
  if (!Target) return;
  Target->Hold();
  PlayVfx(*Target, FishVfxAction::Stun, false);
  PlayerSound(*Target, SoundDefine::sfxStun);
}

void StunDebuff::NotAffect() {
  if (!Target) return;
  StopVfx(*Target, FishVfxAction::Stun);
  Target->Release();
}

void RootDebuff::Affect() {
  if (Target) Target->Hold();
}

void RootDebuff::NotAffect() {
  if (Target) Target->Release();
}

void AttractDebuff::TransferData(const std::any& data) { DestinationTrans = RefIn<Object>(data); }

void AttractDebuff::Affect() {
  Target->ActiveEatCollide(false);
  // Runs as long as the pull, so that no Stun or Root stops the fish on its way to the lure.
  Target->AddBuff(BuffDefine::ImmuneHardCC, 0.f, Duration);
  Target->SetState(FishStateType::Attract, DestinationTrans);
}

void AttractDebuff::NotAffect() {
  if (!Target) return;
  // An endless pull gave an endless immunity, which ends with it.
  if (Duration <= 0.f) Target->RemoveBuff(BuffDefine::ImmuneHardCC);
  Target->ActiveEatCollide(true);
  // A fish that still cannot move keeps the state it is in.
  if (Target->CanMove()) Target->SetState(FishStateType::Moving);
}

void ShrinkDebuff::Affect() {
  if (!Target) return;
  timeCount = 0.f;
  // For an enemy the matching Release comes at the end of the shrink tween, not when the countdown
  // ends, so it stays held while it shrinks.
  Target->Hold();
}

void ShrinkDebuff::NotAffect() {
  // The cast gives null both for a fish that is gone and for one that is not an enemy.
  const Ref<EnemyController> enemy = dynamic_cast<EnemyController*>(Target.Get());
  if (!enemy || !enemy->isActived) return;
  Object& model = enemy->Model();
  const Vec3 target(enemy->shrinkScale, enemy->shrinkScale, enemy->shrinkScale);
  // The first ghost starts at the model's scale times the animation's: 1.2 and 0.5 give 0.6.
  const float animScale = enemy->anim ? enemy->anim->GetObject().LocalScale().x : 1.f;
  enemy->PlayShrinkAnim(kFirstGhostSeconds, model.LocalScale() * animScale, target);
  timeCount = 0.f;
  // The record may forget this instance before the tween ends, so the tween keeps it.
  const auto self = std::static_pointer_cast<ShrinkDebuff>(shared_from_this());
  Tween::Scale(model, target, kShrinkSeconds)
      .Ease(Ease::Linear)
      .OnUpdate(enemy,
                [self, enemy, target] {
                  self->timeCount += Time::Delta();
                  // Time is gathered until it passes 0.1 s and then starts again from zero. With
                  // frames of 0.04 s, ghosts follow at 0.12 s and 0.24 s, and the tween is over
                  // before a third.
                  if (self->timeCount <= kGhostEvery) return;
                  self->timeCount = 0.f;
                  enemy->PlayShrinkAnim(kShrinkSeconds, enemy->Model().LocalScale(), target);
                })
      .OnComplete(enemy, [enemy] {
        enemy->SetLevel(1);
        enemy->SetHp(1);
        if (!enemy->IsBarracuda()) TakeSmallestWorth(*enemy);
        // Reads the level set above, so SetLevel has to come first.
        enemy->SetSortingOrder(-enemy->Level());
        enemy->Release();
      });
}

void ConfuseDebuff::TransferData(const std::any& data) {
  if (const auto* record = std::any_cast<FishCollideWith::CollideWithData>(&data)) collideWithData = *record;
}

void ConfuseDebuff::Affect() {
  if (const auto main = dynamic_cast<MainCharacter*>(Target.Get())) {
    GameEvent::OnShowUIPoison(main->effectPoint, Duration);
  }
  // Without a bite in the data there is no fish to swallow, and only the confusion itself takes
  // place.
  const Ref<Fish> poisonous = collideWithData.bodyBeingEaten ? collideWithData.bodyBeingEaten->parent : nullptr;
  if (poisonous) poisonous->BeingPouch(collideWithData);
  Target->SetDirectionMove(-1.f);
  PlayVfx(*Target, FishVfxAction::Confuse, true);
  PlayerSound(*Target, SoundDefine::sfxPoisonedText);
  if (poisonous) GameEvent::OnDeadByMainCharacter(poisonous);
}

void ConfuseDebuff::NotAffect() {
  if (!Target) return;
  Target->SetDirectionMove(1.f);
  GameEvent::OnShowUIPoison(nullptr, Duration);
  StopVfx(*Target, FishVfxAction::Confuse);
}

void CollideDebuff::TransferData(const std::any& data) {
  // Takes either kind of vector. The pointer form of any_cast gives null on another type instead
  // of throwing, and the destination then stays as it was.
  if (const auto* point = std::any_cast<Vec3>(&data)) destination = *point;
  if (const auto* point = std::any_cast<Vec2>(&data)) destination = Vec3(*point, 0.f);
}

void CollideDebuff::Affect() {
  // The push takes the whole Duration, so the fish arrives as the effect ends.
  if (Target->rigid) Tween::MoveBody(Target->rigid, Vec2(destination), Duration).Ease(Ease::OutCubic);
}

void InkDebuff::Affect() { PlayVfx(*Target, FishVfxAction::Ink, true); }

void InkDebuff::NotAffect() {
  if (!Target) return;
  StopVfx(*Target, FishVfxAction::Ink);
  // Puts the model back at its origin within its parent, wherever the wobble left it.
  Target->Model().SetLocalPosition(Vec3());
}

}  // namespace game
