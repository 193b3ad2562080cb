/*
 * Decides what a bite or a suck does to a body. The plain body passes the bite on to its fish,
 * while the golden, poisonous and tail bodies put their own effect before that or in its place. Of
 * and FishOf lead from a touched collider to a body and its fish, and give empty when the tag does
 * not match.
 */
#include "level/eating/fish_body.h"

#include "engine/physics/collider.h"
#include "foundation/sound/sound_trigger.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/fish_vfx.h"
#include "level/fish/main_character.h"
#include "level/in_game_define.h"

namespace game {

Ref<FishBody> FishBody::Of(const Collider& collider) {
  return InGameDefine::CompareFishTag(collider) ? collider.GetObject().Get<FishBody>() : nullptr;
}

Ref<Fish> FishBody::FishOf(const Collider& collider) {
  const auto body = Of(collider);
  return body ? body->parent : nullptr;
}

bool FishBody::IsMain() const { return parent && parent->isMain; }

int FishBody::Shield() const { return parent ? parent->Shield() : 0; }

void FishBody::SetShield(int value) {
  if (parent) parent->SetShield(value);
}

void FishBody::ActiveColide(bool isActive) {
  if (collide) collide->SetEnabled(isActive);
}

void FishBody::BeingEaten(FishCollideWith& eater) {
  if (parent) parent->BeingEaten(eater);
}

// Golden

void GoldenBody::BeingEaten(FishCollideWith& eater) {
  const auto player = eater.parent.As<MainCharacter>();
  // For another eater nothing happens at all: the fish is not even marked as eaten.
  if (!player) return;
  player->LevelUp();
  FishBody::BeingEaten(eater);
}

bool GoldenBody::BeingSuck(FieldOfView& cone) {
  if (const auto player = cone.parent.As<MainCharacter>()) player->LevelUp();
  return true;
}

// Poisonous

void PoisonBody::BeingEaten(FishCollideWith& eater) {
  // FishBody::BeingEaten is not called, so the poisonous fish does not enter Eaten here; the buff
  // gets the body within `bite`.
  if (eater.parent) Poison(*eater.parent, eater, nullptr);
}

bool PoisonBody::BeingSuck(FieldOfView& cone) {
  if (cone.parent) Poison(*cone.parent, nullptr, cone);
  return false;
}

void PoisonBody::Poison(Fish& eater, Ref<FishCollideWith> mouth, Ref<FieldOfView> cone) {
  const auto poisonous = parent.As<EnemyController>();
  // Stays 0 when the fish is no EnemyController; AddTimedBuff then stops the buff at once.
  const float duration = poisonous ? poisonous->fishStatInGame.PoisonDuration() : 0.f;
  const FishCollideWith::CollideWithData bite{.bodyBeingEaten = this,
                                              .parentEat = eater,
                                              .parentEatCollide = mouth,
                                              .parentEatFov = cone,
                                              .duration = duration};
  eater.AddTimedBuff(BuffDefine::Confuse, 1.f, duration, bite);
  if (eater.isMain) SoundTrigger::PlayDefine(SoundDefine::sfxPoisonedCloud, false);  // the cloud it bit into
}

// Bitten several times

void TailBody::BeingEaten(FishCollideWith& eater) {
  if (!parent) return;
  Fish& fish = *parent;
  const std::vector<float> scores = fish.ListScore();
  if (scores.empty()) return;
  const int count = static_cast<int>(scores.size());
  if (eatCount >= count) eatCount = -1;
  fish.OnDamage(1);
  if (eater.parent && eater.parent->vfx) {
    eater.parent->vfx->PlayMultipleVfxWithAction(FishVfxAction::EatBigSize, GetObject().Position());
  }
  // For scores {10, 20, 30} and an eatCount of -1, three bites set 10, 20 and 30. This has to
  // happen within the bite, as the player's mouth reads Score() right after it for the label.
  if (++eatCount < count) fish.SetScore(static_cast<int>(scores[eatCount]));
}

// With 2 or more hit points left it cannot be swallowed whole.
bool TailBody::BeingSuck(FieldOfView& /*cone*/) { return parent && parent->Hp() < 2; }

}  // namespace game
