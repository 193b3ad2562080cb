/*
 * Turns touches into bites: a mouth sorts the collider by tag, then Bite checks size and
 * protection before the body's own BeingEaten runs. The player's mouth first takes "Aim" markers,
 * which skip those checks, and passes the rest on to the common path.
 */
#include "level/eating/fish_collide_with.h"

#include "engine/physics/collider.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/in_game_define.h"
#include "level/score/floating_text_controller.h"
#include "level/states/fish_state.h"
#include "population/boosters/booster_controller.h"

namespace game {

bool FishCollideWith::IsMain() const { return parent && parent->isMain; }

void FishCollideWith::OnTriggerEnter(Collider& other) {
  if (InGameDefine::CompareFishTag(other)) {
    if (const auto body = other.GetObject().Get<FishBody>()) Bite(*body);
    return;
  }
  if (InGameDefine::CompareBoosterTag(other) && IsMain()) {
    if (const auto pickup = other.GetObject().GetInParents<BoosterController>()) pickup->BeingEaten(*this);
  }
}

void FishCollideWith::Bite(FishBody& body) {
  if (!body.parent) {
    if (IsMain()) body.BeingEaten(*this);
    return;
  }
  Fish& prey = *body.parent;
  if (!parent || !prey.CanEat() || !InGameDefine::BiggerThanFish(parent, body.parent)) return;
  // A shield point costs the eater this touch: with a shield of 2, the third touch is the first
  // that bites.
  if (body.Shield() > 0) {
    body.SetShield(body.Shield() - 1);
    return;
  }
  if (!IsMain() && prey.IsHaveBuff(BuffDefine::InvisibleIgnoreMC)) return;
  // A golden body levels the player up before it changes state, so a second bite on an eaten one
  // would count again.
  if (prey.IsState(FishStateType::Eaten)) return;
  body.BeingEaten(*this);
}

void MainCharacterCollideWith::OnTriggerEnter(Collider& other) {
  if (!InGameDefine::CompareAimTag(other)) return FishCollideWith::OnTriggerEnter(other);
  const auto marker = other.GetObject().Get<FishBody>();
  if (!marker || !parent) return;
  marker->BeingEaten(*this);
  const auto marked = marker->parent;
  if (!marked) return;
  // Read after the bite, so that a fish which died of it, with hp at -1, is not sent into Hurt.
  if (marked->Hp() > 0) marked->SetState(FishStateType::Hurt, parent);
  const auto labels = FloatingTextController::Instance();
  if (labels && parent->eatTextVfxPoint) {
    labels->Spawn(GetObject().Position(), parent->eatTextVfxPoint->Position(), marked->Score());
  }
}

}  // namespace game
