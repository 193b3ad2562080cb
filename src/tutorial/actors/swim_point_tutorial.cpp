/*
 * When a fish-tagged collider enters, plays the burst at the ring's place, hides the ring and asks
 * the step for the next.
 */
#include "tutorial/actors/swim_point_tutorial.h"

#include "engine/physics/collider.h"
#include "level/in_game_define.h"
#include "tutorial/steps/tutorial_step3.h"

namespace game {

void SwimPointTutorial::OnTriggerEnter(Collider& other) {
  if (!InGameDefine::CompareFishTag(other.GetObject())) return;
  if (swimExp) {
    const Vec3 here = GetObject().Position();
    swimExp->SetPosition(Vec3(here.x, here.y, 0.f));
    // Off first, so that switching on is a real change even if the burst is still active.
    swimExp->SetActive(false);
    swimExp->SetActive(true);
  }
  GetObject().SetActive(false);
  if (tutStep3) tutStep3->NextSwim();
}

}  // namespace game
