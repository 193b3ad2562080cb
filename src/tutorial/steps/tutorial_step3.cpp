/*
 * Leads the player through the rings one at a time. StartSwim places them and shows the first;
 * each ring calls NextSwim when passed, which shows the next or, after the last, takes the
 * joystick back and swims the fish to the end of the step. The drag hint follows the saved
 * joystick side until isSwimDone is set.
 */
#include "tutorial/steps/tutorial_step3.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/rect_transform.h"
#include "tutorial/actors/drag_hint.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/progress_bar_tutorial.h"
#include "tutorial/tutorial_controller.h"

namespace game {

void TutorialStep3::Active() {
  progress->GetObject().SetActive(false);
  // One before the first ring, since NextSwim raises the index before using it.
  idxSwim = -1;
  isSwimDone = false;
  ShowNormalView(cam1, camZoom);
  TrackWithPlayTime(AnalyticsEventDefine::tutorial_swim);
  Tween::CallAfterReal(this, kStartDelay, [this] { StartSwim(); });
}

void TutorialStep3::StartSwim() {
  progress->curProgress = 0;
  progress->UpdateProgress();
  progress->GetObject().SetActive(true);
  for (std::size_t index = 0; index < swimPointDisplay.size() && index < swimPointPos.size(); ++index) {
    swimPointDisplay[index]->SetPosition(WorldPointOf(swimPointPos[index]));
  }
  NextSwim();
  ShowSavedSideHint();
  PlaceFish(showPoint);
  GiveJoystick();
}

// With three rings, the first three calls show rings 0, 1 and 2; the fourth reaches index 3 and
// ends the swim. Calls after that do nothing.
void TutorialStep3::NextSwim() {
  if (isSwimDone) return;
  ++idxSwim;
  if (idxSwim < static_cast<int>(swimPointDisplay.size())) {
    swimPointDisplay[static_cast<std::size_t>(idxSwim)]->SetActive(true);
    return;
  }
  // Set before the hand is hidden, so that releasing the joystick cannot bring the hint back.
  isSwimDone = true;
  progress->curProgress = 1;
  progress->UpdateProgress();
  ShowHand(false);
  TakeJoystick(true);
  Tween::CallAfterReal(this, kReturnDelay, [this] {
    MC->MoveToTarget(Vec2(WorldPointOf(secondShowPoint)), kReturnSeconds, {this, [this] {
                                                                             FaceRight();
                                                                             Deactive();
                                                                           }});
  });
}

void TutorialStep3::ShowHand(bool isShow) {
  const Ref<TutorialStep> current = TutorialController::Ins()->curTutorial;
  // Joystick events that come while another step is current are ignored.
  if (!current || current.Get() != this) return;
  if (isShow) return ShowSavedSideHint();
  const Ref<DragHint>& saved = UserSaveData::Ins()->isRightJoystick ? uiAnimatorRight : uiAnimator;
  if (saved->GetObject().IsActive()) saved->Stop();
  // Both hands are hidden, whichever side is saved.
  uiAnimator->GetObject().SetActive(false);
  uiAnimatorRight->GetObject().SetActive(false);
}

void TutorialStep3::ShowSavedSideHint() const {
  if (isSwimDone) return;
  const bool right = UserSaveData::Ins()->isRightJoystick;
  const Ref<DragHint>& shown = right ? uiAnimatorRight : uiAnimator;
  const Ref<DragHint>& other = right ? uiAnimator : uiAnimatorRight;
  other->GetObject().SetActive(false);
  shown->GetObject().SetActive(true);
  shown->Play();
}

}  // namespace game
