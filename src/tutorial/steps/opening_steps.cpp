/*
 * Types the opening lines in Step 1 and runs the greeting and the joystick choice in Step 2. There
 * Active glides the fish in, Arrived opens the panel and starts the typing, and AfterLastLine
 * brings up the chooser. ToggleChanged then keeps the highlights and the saved side in line with
 * the two toggles until EndStep2 reports the choice and ends the step.
 */
#include "tutorial/steps/opening_steps.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view_container.h"
#include "tutorial/actors/main_character_tutorial.h"

namespace game {

void TutorialStep1::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  TalkingStep::SetUp(mc, cam);
  isFirstInit = true;
  contentTxt->SetText("");
  idxContent = 0;
}

void TutorialStep1::Active() {
  TypeLine();
  // The exchange reads the flag and clears it in one go, so only the first Active after a SetUp
  // sends the event.
  if (std::exchange(isFirstInit, false)) TrackWithPlayTime(AnalyticsEventDefine::tutorial_start);
}

void TutorialStep2::OnCreate() {
  rightJoystick->OnChange(this, &TutorialStep2::ToggleChanged);
  leftJoystick->OnChange(this, &TutorialStep2::ToggleChanged);
}

void TutorialStep2::SetUp(Ref<MainCharacterTutorial> mc, Ref<engine::Camera> cam) {
  TalkingStep::SetUp(mc, cam);
  idxContent = 0;
  conversationObj->SetActive(false);
  settingMoveObj->SetActive(false);
  settingMove->SetVisibility(engine::ui::Visibility::Hidden);
  tutorialHandObj->SetActive(false);
  contentTxt->SetText("");
  ShowUnchosen();
}

void TutorialStep2::Active() {
  ShowNormalView(cam1, camZoom);
  nextObj->SetActive(false);
  PlaceFish(hidePoint);
  Tween::CallAfterReal(this, kEnterDelay,
                       [this] { GlideFishTo(firstShowPoint, kSwimInSeconds, {this, &TutorialStep2::Arrived}); });
}

void TutorialStep2::Arrived() {
  ShowZoomedView(cam1, camZoom);
  TrackWithPlayTime(AnalyticsEventDefine::tutorial_finley);
  Tween::CallAfterReal(this, kPanelDelay, [this] { conversationObj->SetActive(true); });
  // Comes 0.85 seconds after arrival, 0.15 after the panel, so the text is typed into a panel
  // already switched on.
  Tween::CallAfterReal(this, kPanelDelay + kLineDelay, [this] {
    nextObj->SetActive(true);
    TypeLine();
  });
}

void TutorialStep2::AfterLastLine() {
  nextObj->SetActive(false);
  settingMoveObj->SetActive(true);
  settingMove->GetObject().SetActive(true);
  settingMove->Show();
}

// Both toggles report here. When one side goes off, the unchosen look returns only if the other is
// off too, so changing sides does not reset the chooser.
void TutorialStep2::ToggleChanged(bool isOn) {
  if (isOn) {
    ToggleJoystickOn();
  } else if (!rightJoystick->IsOn() && !leftJoystick->IsOn()) {
    ShowUnchosen();
  }
}

void TutorialStep2::ToggleJoystickOn() {
  const bool right = rightJoystick->IsOn();
  // With neither side on, the saved choice stays as it was.
  if (!right && !leftJoystick->IsOn()) return;
  UserSaveData::Ins()->isRightJoystick = right;
  selectEnableObj->SetActive(true);
  selectDisableObj->SetActive(false);
  tutorialHandObj->SetActive(true);
  rightHighlighObj->SetActive(false);
  leftHighlighObj->SetActive(false);
  // Sent on each choice, whereas EndStep2 sends the side that is finally confirmed.
  Database::Tracking(AnalyticsEventDefine::tutorial_joystick_choose,
                     {right ? 1 : 0, UserSaveData::Ins()->playTime.TotalPlayTime()});
}

void TutorialStep2::EndStep2() {
  // Reads the side that ToggleJoystickOn stored, not the toggles.
  const UserSaveData& save = *UserSaveData::Ins();
  Database::Tracking(AnalyticsEventDefine::tutorial_joystick_select,
                     {save.isRightJoystick ? 1 : 0, save.playTime.TotalPlayTime()});
  Deactive();
}

void TutorialStep2::ShowUnchosen() const {
  selectEnableObj->SetActive(false);
  selectDisableObj->SetActive(true);
  rightHighlighObj->SetActive(true);
  leftHighlighObj->SetActive(true);
}

}  // namespace game
