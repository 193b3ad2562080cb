#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/view/view.h"

namespace game {

class UISwitchOnOff;
class UISwitchToggle;

/// The player's settings from the lobby: sound, music and vibration, the steering and the side of the joystick, the
/// language, the device's identifier to copy, the consent form and the pages of terms and privacy. Each change is
/// written into the save at once; closing sends a summary of them all.
class SettingDialog : public View {
 public:
  Ref<UISwitchToggle> musicSwitch, soundSwitch, virateSwitch;
  Ref<ui::Text> uuidTxt;
  Ref<UISwitchOnOff> joystickPosToggle;  // on: the joystick on the left
  Ref<ui::Toggle> leftJoystick;          // on: joystick control
  Ref<ui::Toggle> rightJoystick;         // on: swipe control

  void SwitchMusicHandle(bool isOn);
  void SwitchSoundHandle(bool isOn);
  void SwitchVirateHandle(bool isOn);
  void JoystickPosChange(bool isActive);
  void TermOfServiceBtnHandle();
  void PrivacyBtnHandle();
  void UserAgreementBtnHandle();
  void CopyBtnHandle();
  void LanguageChange();
  void TrackingCloseSetting();

  /// The first value of "settings_close".
  static std::string CloseSummary();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
};

/// The check marks of the language buttons, one for each language of the game, in its order.
class LanguageGroup : public Component {
 public:
  std::vector<Ref<Object>> checker;

  void LocaleSelected(int index);

 private:
  void OnEnable() override;
  void ShowChecked(int index) const;
};

/// Shows its object whenever it is switched on.
class UserSetting : public Component {
 public:
  Ref<Object> settingObj;

 private:
  void OnEnable() override { settingObj->SetActive(true); }
};

}  // namespace game
