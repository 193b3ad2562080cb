/*
 * Leads the player from the tip card to the start of play, with the steering choice in between on
 * level 1. The card's continue button, or the end of the show animation when there is no card,
 * calls ContinueBtnHandle, which either finishes or opens the choice. The choice finishes in
 * HideSettingMovement. Both endings hide the dialog before they call OnContinue, and OnDisable
 * destroys the card and the choice.
 */
#include "lobby/dialogs/tutorial_info_dialog.h"

#include "data/save/user_save_data.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view_container.h"
#include "lobby/track.h"

namespace game {
namespace {

bool IsFirstLevel() { return UserSaveData::Ins()->curLevel == 1; }

Ref<ui::Button> ButtonOf(const Object& card, std::string_view name) {
  const auto child = card.FindChild(name);
  if (!child) return nullptr;
  const auto button = child->Get<ui::Button>();
  return button ? button : child->Add<ui::Button>();
}

}  // namespace

void TutorialInfo::SetUp() {
  btnContinue = ButtonOf(GetObject(), "Continue");
  btnClose = ButtonOf(GetObject(), "Close");
  if (btnClose) btnClose->GetObject().SetActive(false);
}

void TutorialInfo::OnCreate() {
  btnContinue->OnClick(this, &TutorialInfo::OnContinueHandle);
  if (btnClose) btnClose->GetObject().SetActive(false);
}

void TutorialInfoDialog::OnCreate() {
  View::OnCreate();
  if (!settingMoveObj) return;
  for (const auto& toggle : {leftJoystick, rightJoystick}) {
    toggle->OnChange(this, [this](bool isOn) {
      if (isOn) return ToggleJoystickOn();
      // Going from one side to the other can switch a toggle off as well, so the choice is
      // withdrawn only when neither is left on.
      if (!leftJoystick->IsOn() && !rightJoystick->IsOn()) ShowChoiceMade(false);
    });
  }
}

void TutorialInfoDialog::OnShow() {
  View::OnShow();
  const UserSaveData& save = *UserSaveData::Ins();
  // Without a card, or when curConfig differs from curLevel, currentTutorial stays null and
  // OnAnimShowFinish moves on without a tap.
  if (const auto card = ParamOr(0, Template()); card && save.curConfig == save.curLevel) {
    Object& copy = card.Instantiate(GetObject());
    copy.SetLocalPosition(Vec3(tutorialPoint->Position2D(), 0.f));
    currentTutorial = copy.Get<TutorialInfo>();
    currentTutorial->OnContinue = {this, &TutorialInfoDialog::ContinueBtnHandle};
    currentTutorial->OnClose = {this, &TutorialInfoDialog::CloseBtnHandle};
  }
  if (settingMoveObj) {
    settingMoveObj->SetActive(false);
    settingMove->GetObject().SetActive(false);
    ShowChoiceMade(false);
  }
}

void TutorialInfoDialog::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  if (!currentTutorial) ContinueBtnHandle();
}

void TutorialInfoDialog::ContinueBtnHandle() {
  if (!IsFirstLevel() || !settingMoveObj) {
    Hide();
    return OnContinue();
  }
  if (currentTutorial) currentTutorial->GetObject().SetActive(false);
  settingMoveObj->SetActive(true);
  settingMove->Show();
  TrackPlayer(AnalyticsEventDefine::controller_open);
}

void TutorialInfoDialog::ToggleJoystickOn() {
  if (!leftJoystick->IsOn() && !rightJoystick->IsOn()) return;
  UserSaveData& save = *UserSaveData::Ins();
  // The right toggle stands for swiping: with it on, true is saved here and HideSettingMovement
  // tracks 1.
  save.SetIsSwipeControl(rightJoystick->IsOn());
  Log::Error("isSwipeControl: {}", save.IsSwipeControl() ? "True" : "False");
  ShowChoiceMade(true);
}

void TutorialInfoDialog::ShowChoiceMade(bool isMade) {
  selectEnableObj->SetActive(isMade);
  for (const auto& each : {selectDisableObj, leftHighlighObj, rightHighlighObj}) each->SetActive(!isMade);
}

void TutorialInfoDialog::HideSettingMovement() {
  Hide();
  Database::Tracking(AnalyticsEventDefine::controller_done,
                     {AnalyticsValues::Player(), UserSaveData::Ins()->IsSwipeControl() ? 1 : 0});
  OnContinue();
}

void TutorialInfoDialog::OnDisable() {
  if (const auto card = std::exchange(currentTutorial, nullptr)) card->GetObject().Destroy();
  // Once this is null, a later showing skips the choice even on level 1, because ContinueBtnHandle
  // then finishes directly.
  if (const auto choice = std::exchange(settingMoveObj, nullptr)) choice->Destroy();
}

}  // namespace game
