/*
 * Carries a caught fish to its end by one of two paths, chosen by what EnterState receives. A bite
 * is a short tween that ends in Swallow. A suck runs step by step: StepState moves the body, while
 * SuckStep shrinks the model and decides whether the prey is swallowed or let go. Both paths pay
 * the player through PayPlayer.
 */
#include "level/states/fish_eaten_state.h"

#include <algorithm>

#include "data/save/user_save_data.h"
#include "engine/physics/body.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_body.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/fish.h"
#include "level/fish/fish_vfx.h"
#include "level/game_event.h"
#include "level/in_game_define.h"
#include "level/score/floating_text_controller.h"
#include "population/flocks/flock_controller.h"

namespace game {
namespace {

/// A swallowed fish dies, however many hit points it had left.
void Kill(Fish& prey) { prey.OnDamage(std::max(1, prey.Hp())); }

}  // namespace

void FishEatenState::EnterState(Fish& fish, Object& fishModel, const Vec3& /*initScale*/, const std::any& data) {
  main = fish;
  model = fishModel;
  // Kept so that Release can undo the shrinking.
  modelScale = fishModel.LocalScale();
  time = 0.f;
  target = RefIn<FishCollideWith>(data);
  target2 = RefIn<FieldOfView>(data);
  bite.Kill();
  if (target) {
    // The mouth's position is read once, so the prey heads for where the mouth was at the bite,
    // even if the eater swims on.
    const Vec2 mouth = target->GetObject().Position2D();
    bite = Tween::MoveBody(fish.rigid, mouth, kBiteSeconds).OnComplete(this, &FishEatenState::Swallow);
    Tween::Scale(model, 0.f, kBiteSeconds);
  } else if (target2) {
    isBiggerThanMC = InGameDefine::BiggerThanFish(main, target2->parent);
    // Sucking shrinks the prey to half its width at most: a scale of 0.8 stops at 0.4.
    localScale = modelScale.x * 0.5f;
  }
}

void FishEatenState::ExitState() {
  // Leaving the state early stops the tween, so Swallow can't run for a fish that is no longer
  // being eaten.
  bite.Kill();
  target = nullptr;
  target2 = nullptr;
}

// A bite

void FishEatenState::Swallow() {
  // The mouth is moved to a local first, because ExitState clears `target` if the prey's death
  // takes it out of this state.
  const auto mouth = std::exchange(target, nullptr);
  Fish& prey = *main;
  Kill(prey);
  // With the eater gone, the prey still dies, but nobody is paid and no death event is raised.
  if (!mouth || !mouth->parent) return;
  Fish& eater = *mouth->parent;
  const Vec3 point = mouth->GetObject().Position();
  eater.EatenDone(point);
  if (eater.isMain) return PayPlayer(eater, point, true);
  if (prey.isMain && eater.vfx) eater.vfx->PlaySingleVfxWithAction(FishVfxAction::Eat);
  GameEvent::OnDeadWithOtherFish(main);
}

void FishEatenState::PayPlayer(Fish& eater, const Vec3& mouth, bool withGold) {
  Fish& prey = *main;
  const Vec3 popUpPoint = eater.eatTextVfxPoint ? eater.eatTextVfxPoint->Position() : eater.GetObject().Position();
  eater.GainExp(prey.Exp());
  if (const auto labels = FloatingTextController::Instance()) labels->Spawn(mouth, popUpPoint, prey.Score());
  // The school's bonus comes on top of the prey's own experience, and only when CheckBonus grants
  // it.
  if (flockController && flockController->CheckBonus(mouth, prey.ScoreFlock(), popUpPoint)) {
    eater.GainExp(prey.ExpFlock());
  }
  GameEvent::OnFishReport(prey.Level(), prey.nameFish);
  // Bites pass true and sucks false, so a sucked fish brings experience, score and a fish report,
  // but no gold and no analytics entry.
  if (withGold) {
    GameEvent::OnAddReportAnalytics(prey.nameAnalytic);
    GameEvent::OnGoldReport(prey.Gold());
  }
  GameEvent::OnDeadByMainCharacter(main);
  if (eater.vfx) eater.vfx->PlayMultipleVfxWithAction(InGameDefine::GetFishEatVfxAction(prey.Level()), popUpPoint);
  if (isBaracuda) UserSaveData::Ins()->inventory.UpdateFishAchivement(prey.nameFish, 1);
}

// A suck

void FishEatenState::UpdateState() {
  if (target2) SuckStep();
}

void FishEatenState::SuckStep() {
  Fish& prey = *main;
  FieldOfView& cone = *target2;
  // A prey bigger than the player is pulled but not shrunk, and gets free after a second at the
  // latest.
  if (isBiggerThanMC) {
    time += Time::Delta();
    if (time > kLongestStruggle) return Release();
  }
  if (!cone.parent || cone.parent->Hp() <= 0) {
    // When the eater is dead or gone, a smaller prey that accepts the suck dies without paying
    // anyone; one that doesn't is let go if it is still in this state.
    if (isBiggerThanMC) return Release();
    target2 = nullptr;
    if (prey.model->BeingSuck(cone)) return Kill(prey);
    if (prey.IsState(FishStateType::Eaten)) Release();
    return;
  }
  if (cone.HasSwallowed(prey.rigid->Position())) return SwallowSucked();
  if (isBiggerThanMC) return;
  // The speed of the pull is also that of the shrinking: at a speed of 3, a frame of 0.02 s takes
  // up to 0.06 off each axis.
  const float step = cone.speedSucked * Time::Delta();
  const Vec3& scale = model->LocalScale();
  model->SetLocalScale(
      {engine::MoveTowards(scale.x, localScale, step), engine::MoveTowards(scale.y, localScale, step), 0.f});
}

// Every physics step, so that the pull is as strong at any frame rate.
void FishEatenState::StepState() {
  if (!target2 || !main || !main->isActived) return;
  Body& rigid = *main->rigid;
  const Vec2 cone = target2->GetObject().Position2D();
  rigid.MovePosition(engine::MoveTowards(rigid.Position(), cone, target2->speedSucked * Time::kPhysicsStep));
}

void FishEatenState::SwallowSucked() {
  // A bigger prey that reaches the mouth within its second slips out as well.
  if (isBiggerThanMC) return Release();
  const auto cone = std::exchange(target2, nullptr);
  Fish& prey = *main;
  // The answer only decides whether the prey dies. The player is paid either way, and a survivor
  // is released after that.
  const bool accepts = prey.model->BeingSuck(*cone);
  if (accepts) Kill(prey);
  if (cone->parent) PayPlayer(*cone->parent, cone->GetObject().Position(), false);
  if (!accepts && prey.isActived && prey.IsState(FishStateType::Eaten)) Release();
}

void FishEatenState::Release() {
  // Cleared first, so that neither update goes on pulling a prey that has been let go.
  target2 = nullptr;
  Fish& prey = *main;
  if (model) model->SetLocalScale(modelScale);
  prey.ForceMoveNormal();
  // Held by something else as well, it waits in Idle, from which its release can take it.
  if (prey.IsState(FishStateType::Eaten)) prey.ForceState(FishStateType::Idle);
}

}  // namespace game
