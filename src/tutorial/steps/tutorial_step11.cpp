/*
 * Glides the grown fish to hidePoint after a short wait, then ends the step and opens the result
 * view.
 */
#include "tutorial/steps/tutorial_step11.h"

#include "engine/ui/rect_transform.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/tutorial_controller.h"

namespace game {

void TutorialStep11::Active() {
  MC->GetObject().SetLocalScale(kGrownScale);
  PlaceFish(showPoint);
  Tween::CallAfterReal(this, kStartDelay, [this] {
    if (vfxSpeed) vfxSpeed->SetActive(true);
    GlideFishTo(hidePoint, timeMove, {this, [this] {
                                        // Copied first, so that nothing after Deactive has to read
                                        // a member of this step.
                                        const Ref<TutorialController> shown = controller;
                                        Deactive();
                                        shown->ShowUIComplete();
                                      }});
  });
}

}  // namespace game
