/*
 * Lets the same skill serve a pickup or a button. Each getter reads the button's data if
 * SetBoostDataUI has supplied it and otherwise asks the booster, so one of the two must be set
 * before an effect uses them.
 */
#include "population/boosters/booster_skill.h"

#include "foundation/pool/pool_system_no_singleton.h"
#include "population/boosters/booster_controller.h"

namespace game {

float IBoosterSkill::Value() const { return boostDataUI ? boostDataUI->valueBoost : booster->ValueBoost(); }

float IBoosterSkill::Duration() const { return boostDataUI ? boostDataUI->durationBoost : booster->DurationBoost(); }

Vec3 IBoosterSkill::Origin() const {
  return boostDataUI ? boostDataUI->targetTrans->Position() : booster->GetObject().Position();
}

Template IBoosterSkill::Sample() const { return boostDataUI ? boostDataUI->boosterSample : booster->vfxSample; }

void IBoosterSkill::ShowSample() const {
  // A carrier without a sample shows nothing.
  if (const Template sample = Sample()) PoolSystemNoSingleton::RequireObjectAt(sample, Origin());
}

void IBoosterSkill::ShowButtonImpact() const {
  if (boostDataUI) boostDataUI->ShowImpact();
}

}  // namespace game
