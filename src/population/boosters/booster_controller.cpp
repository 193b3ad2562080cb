/*
 * Runs one pickup from the moment it is armed until it switches itself off. Active arms it, and
 * OnUpdate lets it drift until a bite or a suction claims it. A bite carries it to the mouth by
 * tween and a suction moves it frame by frame, but both lead to Swallow, which feeds the eater and
 * sets the skill off. OnDisable disarms it again for the pool.
 */
#include "population/boosters/booster_controller.h"

#include "engine/physics/collider.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/eating/field_of_view.h"
#include "level/fish/fish.h"
#include "level/game_event.h"
#include "population/boosters/booster_skill_factory.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kBiteSeconds = 0.16f;
constexpr float kTakenSize = 0.5f;  // share of the model's scale

}  // namespace

void BoosterController::OnCreate() {
  limitTop = MapInGameConfig::Instance()->LimitTop();
  boosterSkill = BoosterSkillFactory::GetBoosterSkill(booster);
  // A kind for which the factory gives no skill can still be taken; AffectSkill then skips the
  // effect.
  if (boosterSkill) boosterSkill->SetBooster(this);
}

void BoosterController::OnDisable() {
  isActive = false;
  onEndLifeTime = nullptr;
  // A pickup that a restart removes in mid-bite must not take effect afterwards.
  Tween::KillOf(GetObject());
}

void BoosterController::Active(std::string name, float value, float duration, Callback<Ref<BoosterController>> onEnd) {
  // A pooled pickup still carries the state of its last life, so takers, flags, collider and
  // scales are all set afresh.
  targetEat = nullptr;
  targetEat2 = nullptr;
  nameBooster = std::move(name);
  isEaten = isSucked = false;
  isActive = true;
  ActiveCollide(true);
  GetObject().SetLocalScale(1.f);
  model->SetLocalScale(initScale);
  localScale = initScale * kTakenSize;
  valueBoost = value;
  durationBoost = duration;
  onEndLifeTime = std::move(onEnd);
}

void BoosterController::ActiveCollide(bool isOn) {
  if (coll) coll->SetEnabled(isOn);
}

Ref<Fish> BoosterController::EatenByFish() const {
  // At most one of the two is set, since CanEat turns a second taker away; with neither, the
  // result is null.
  if (targetEat) return targetEat->parent;
  return targetEat2 ? targetEat2->parent : nullptr;
}

void BoosterController::BeingEaten(FishCollideWith& mouth) {
  if (!CanEat()) return;
  targetEat = mouth;
  isEaten = true;
  OnTaken();
  Tween::Scale(GetObject(), localScale, kBiteSeconds);
  // The mouth's position is read once, so the pickup flies to where the mouth was at the moment of
  // the bite.
  Tween::Move(GetObject(), mouth.GetObject().Position(), kBiteSeconds).OnComplete(this, &BoosterController::Swallow);
}

void BoosterController::BeingSuck(FieldOfView& cone) {
  if (!CanEat()) return;
  targetEat2 = cone;
  isSucked = true;
  OnTaken();
}

void BoosterController::OnUpdate() {
  if (!isActive) return;
  // A bitten pickup matches neither branch, because its tweens move it.
  if (CanEat()) {
    Drift();
  } else if (targetEat2) {
    SuckStep();
  }
}

void BoosterController::Drift() {
  Object& self = GetObject();
  self.SetPosition(self.ToWorld({0.f, movementSpeed * Time::Delta()}));
  if (self.Position2D().y <= limitTop) return;
  if (vfxLeave) PoolSystemNoSingleton::RequireObjectAt(vfxLeave, self.Position());
  // Must come before SetActive(false), which leads to OnDisable, where the callback is emptied.
  // AffectSkill keeps the same order.
  onEndLifeTime(this);
  self.SetActive(false);
}

void BoosterController::SuckStep() {
  Object& self = GetObject();
  if (targetEat2->parent->Hp() <= 0) return self.SetActive(false);
  if (targetEat2->HasSwallowed(self.Position2D())) return Swallow();

  // One step limits both changes in a frame: the way towards the cone's position and the model's
  // shrinking towards localScale.
  const float step = targetEat2->speedSucked * Time::Delta();
  self.SetPosition(engine::MoveTowards(self.Position2D(), targetEat2->GetObject().Position2D(), step));
  model->SetLocalScale(Vec3(engine::MoveTowards(Vec2(model->LocalScale()), Vec2(localScale), step), 0.f));
}

void BoosterController::Swallow() {
  const auto eater = EatenByFish();
  // A fish eaten itself while the pickup flew to its mouth takes nothing, as one that dies while sucking it in.
  if (eater && eater->Hp() <= 0) {
    GetObject().SetActive(false);
    return;
  }
  if (eater) eater->EatenDone(GetObject().Position());
  AffectSkill();
}

void BoosterController::AffectSkill() {
  if (boosterSkill) boosterSkill->Affect();
  onEndLifeTime(this);
  // The roll lies between 1 and 100, so a weight of 0 never plays the effect and a weight of 100
  // plays it each time.
  if (vfxImpact && weightImpact >= static_cast<float>(Random::Range(1, 100))) {
    PoolSystemNoSingleton::RequireObjectAt(vfxImpact, GetObject().Position());
  }
  GetObject().SetActive(false);
  GameEvent::OnAddReportAnalytics(BoosterSkillFactory::GetNameAnalytic(booster));
}

}  // namespace game
