/*
 * Forwards a skill's value or duration to the level in a single call, mostly through GameEvent,
 * and then shows the button's impact. Nothing is kept here, so how long an effect lasts is up to
 * its receiver.
 */
#include "population/boosters/skills/instant_skills.h"

#include "level/game_event.h"
#include "level/score/floating_text_controller.h"
#include "level_ui/growth/ui_menu_growth_time_mode.h"
#include "population/creatures/waves/miner_trigger.h"

namespace game {

void B_Speed::Affect() {
  GameEvent::OnBoosterSpeed(Value(), Duration());
  ShowButtonImpact();
}

void B_Lightbulb::Affect() {
  GameEvent::OnBoosterLightbulb(Duration());
  ShowSample();
  ShowButtonImpact();
}

void B_Lightbean::Affect() {
  GameEvent::OnBoosterLightbean(Duration());
  ShowSample();
  ShowButtonImpact();
}

void B_ExtraLife::Affect() {
  GameEvent::OnBoosterExtraLife(static_cast<int>(Value()));
  ShowButtonImpact();
}

void B_FrenzyBonus::Affect() {
  GameEvent::OnBoosterFrenzyBonus();
  ShowButtonImpact();
}

void B_Stun::Affect() {
  GameEvent::OnBoosterStun(Duration());
  ShowSample();
  // The mines are looked up in the scene at the moment of use, so one that appears later is not
  // set off.
  for (const auto& trigger : Scene::FindAll<MinerTrigger>()) trigger->ForceExplosion();
  ShowButtonImpact();
}

void B_TimeBonus::Affect() {
  ShowButtonImpact();
  // Without a pickup neither the label nor the time is given. The cast below drops fractions, so
  // 10.9 adds 10.
  if (!Booster()) return;
  const int seconds = static_cast<int>(Value());
  FloatingTextController::Instance()->TimeBooster(Origin(), seconds);
  UIMenuGrowthTimeMode::OnAddTime(seconds);
}

}  // namespace game
