#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view_container.h"
#include "foundation/prelude.h"

namespace game {

class UIGameControl;
class UIIngame;
class UIReborn;
class UISwitchOnOff;
class UISwitchToggle;

/// The pause panel. Game time stands still while it is open, and its switches take effect at once.
class UIPause : public Component {
 public:
  Ref<UIIngame> uiInGame;
  Ref<UIGameControl> uIGameControl;
  Ref<UIReborn> uiReborn;
  Ref<ui::ViewContainer> view;
  Ref<UISwitchToggle> musicSwitch;
  Ref<UISwitchToggle> soundSwitch;
  Ref<UISwitchToggle> virateSwitch;
  Ref<UISwitchOnOff> joystickPosSwitch;  // on: left
  Ref<ui::Toggle> rightJoystick;         // on: steer by swiping
  Ref<ui::Toggle> leftJoystick;          // on: steer by joystick
  Ref<ui::Button> restartBtn;
  /// The way of steering, or its side, has changed.
  Event<> onControlChanged;

  /// Ignored while the level is still being introduced.
  void PauseGame(bool isPause);
  void RestartBtnHandle();
  void GiveUpBtnHandle();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SwitchMusicHandle(bool isOn);
  void SwitchSoundHandle(bool isOn);
  void SwitchVirateHandle(bool isOn);
  void ShowSide();
  void JoystickPosChange(bool isLeft);
  void ChooseControl(bool isSwipe);

  bool isClickConfirmGiveUp = false;
};

}  // namespace game
