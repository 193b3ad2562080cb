#pragma once

#include "foundation/view/view.h"
#include "lobby/interface_fwd.h"

namespace game {

/// A level's tip card. Made by the TutorialInfoDialog, for one showing.
class TutorialInfo : public Component {
 public:
  Ref<ui::Button> btnContinue, btnClose;
  Callback<> OnContinue, OnClose;

  /// Finds the two buttons by their names, "Continue" and "Close", making buttons of them where they are none.
  void SetUp();
  void OnContinueHandle() const { OnContinue(); }
  void OnCloseHandle() const { OnClose(); }

 private:
  void OnCreate() override;
};

/// Shows a level's tip card before play begins, and on level 1 lets the player choose how to steer. Its parameter is
/// the card's Template, which may be empty; its opener sets `OnContinue`.
class TutorialInfoDialog : public View {
 public:
  Callback<> OnContinue;  // when the player is done

  Ref<Object> tutorialPoint;
  Ref<Object> settingMoveObj;  // the steering choice, offered once; optional
  Ref<ui::ViewContainer> settingMove;
  Ref<Object> selectEnableObj, selectDisableObj;  // the two looks of the confirm control
  Ref<ui::Toggle> leftJoystick, rightJoystick;    // joystick and swiping
  Ref<Object> rightHighlighObj, leftHighlighObj;  // invite a choice

  void ContinueBtnHandle();
  void HideSettingMovement();
  void ToggleJoystickOn();
  void CloseBtnHandle() {}

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnAnimShowFinish() override;
  void OnDisable() override;

  void ShowChoiceMade(bool isMade);

  Ref<TutorialInfo> currentTutorial;
};

}  // namespace game
