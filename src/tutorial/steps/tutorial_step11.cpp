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
    const Vec3 to = WorldPointOf(hidePoint);
    MC->StopMoves();
    Tween::Move(MC->GetObject(), Vec3(to.x, to.y, 0.f), timeMove).OnComplete(this, [this] {
      const Ref<TutorialController> shown = controller;
      Deactive();
      shown->ShowUIComplete();
    });
  });
}

}  // namespace game
