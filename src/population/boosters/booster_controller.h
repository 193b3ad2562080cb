#pragma once

#include <memory>
#include <string>

#include "foundation/prelude.h"
#include "population/boosters/booster_define.h"
#include "population/boosters/booster_skill.h"

namespace game {

class FieldOfView;
class Fish;
class FishCollideWith;

/// A pickup. It rises through the water until the player bites it or sucks it in, which sets its skill off, or until it
/// leaves the top of the map. It belongs to the level's pool, and ends by switching itself off.
class BoosterController : public Component {
 public:
  BoosterDefine booster = BoosterDefine::None;
  float movementSpeed = 1.5f;  // units a second
  Ref<Object> model;
  float initScale = 1.f;
  Template vfxSample;  // the skill's effect or companion
  Ref<Collider> coll;
  Template vfxImpact;        // optional: played where the pickup is taken
  float weightImpact = 0.f;  // its chance, in percent
  Template vfxLeave;         // optional: played where it leaves the map, which may be in view

  /// Arms a pickup that has been taken from the pool. `onEnd` hears when it is taken or leaves the map.
  void Active(std::string name, float value, float duration, Callback<Ref<BoosterController>> onEnd);
  void ActiveCollide(bool isOn);
  /// A pickup is taken once: a second taker is ignored.
  void BeingEaten(FishCollideWith& mouth);
  void BeingSuck(FieldOfView& cone);

  bool CanEat() const { return !isEaten && !isSucked; }
  Ref<Fish> EatenByFish() const;
  const std::string& NameBooster() const { return nameBooster; }
  float ValueBoost() const { return valueBoost; }
  void SetValueBoost(float value) { valueBoost = value; }
  float DurationBoost() const { return durationBoost; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  virtual void AffectSkill();

  std::unique_ptr<IBoosterSkill> boosterSkill;

 private:
  /// One frame of its motion while nobody has taken it.
  virtual void Drift();
  virtual void OnTaken() {}

  void OnUpdate() override;
  void SuckStep();
  void Swallow();

  bool isActive = false;
  float limitTop = 0.f;
  Callback<Ref<BoosterController>> onEndLifeTime;
  Ref<FishCollideWith> targetEat;
  Ref<FieldOfView> targetEat2;
  std::string nameBooster;
  float localScale = 0.f;  // what it shrinks to when it is taken
  float valueBoost = 0.f;
  float durationBoost = 0.f;
  bool isEaten = false;
  bool isSucked = false;
};

}  // namespace game
