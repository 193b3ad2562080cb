/*
 * Throws a starfish upwards from the mermaid's hand, lets physics carry it, and switches it off
 * once it has sunk out of the zone. When it is eaten, a counter shared by all starfish gives it
 * its rank.
 */
#include "population/creatures/mermaid/booster_mermaid_controller.h"

#include "engine/core/enum_name.h"
#include "engine/physics/body.h"
#include "population/boosters/skills/starfish_skills.h"
#include "population/creatures/creature_book.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kGrowth = 0.7f;  // of its scale, as it leaves her hand
constexpr float kGrowthSeconds = 0.5f;

}  // namespace

void BoosterMermaidController::Setup(std::string thrower) {
  nameCreature = std::move(thrower);
  Active(std::string(engine::EnumName(booster)), static_cast<float>(score), 0.f, nullptr);
  // With an `initScale` of 1 it starts at 0.3 and grows to 1 in half a second.
  model->SetLocalScale(initScale - kGrowth);
  Tween::Scale(model, initScale, kGrowthSeconds);
  limitY = MapInGameConfig::Instance()->BoosterZonePos().y;
  rb->SetEnabled(true);
  rb->velocity = {0.f, movementSpeed};
}

void BoosterMermaidController::Drift() {
  if (GetObject().Position2D().y < limitY) GetObject().SetActive(false);
}

// From here on the mouth or the cone moves it.
void BoosterMermaidController::OnTaken() { rb->SetEnabled(false); }

void BoosterMermaidController::AffectSkill() {
  // The skill needs its rank before the base class applies it. The first one eaten gets 1 and
  // leaves 2 for the next. A skill of another type makes the cast throw.
  dynamic_cast<B_Starfish_Mermaid&>(*boosterSkill).Counter = (*starFishCounter)++;
  CreatureBook::UnlockByTouch(nameCreature, "");
  BoosterController::AffectSkill();
}

}  // namespace game
