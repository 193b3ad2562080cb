/*
 * Calls ChangeEat on the player's fish when a fish-tagged object enters this trigger, provided mc
 * is set.
 */
#include "tutorial/actors/radar_tutorial.h"

#include "engine/physics/collider.h"
#include "level/in_game_define.h"
#include "tutorial/actors/main_character_tutorial.h"

namespace game {

void RadarTutorial::OnTriggerEnter(Collider& other) {
  if (InGameDefine::CompareFishTag(other.GetObject()) && mc) mc->ChangeEat();
}

}  // namespace game
