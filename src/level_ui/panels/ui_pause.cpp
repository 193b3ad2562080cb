/*
 * Opens and closes the pause panel by switching its object and the time scale together, and writes
 * each switch straight to the save. Enabling copies the save into the switches; the steering
 * toggles are wired once, on creation. A change of steering or of side refreshes the control
 * layout before onControlChanged is raised.
 */
#include "level_ui/panels/ui_pause.h"

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/widgets/ui_switch_toggle.h"
#include "level/game_controller.h"
#include "level_ui/controls/ui_game_control.h"
#include "level_ui/panels/ui_reborn.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

std::string SettingsReport() {
  // With music on and sound off, for instance, the text begins "music:enable;sfx:disable".
  const UserSaveData& save = *UserSaveData::Ins();
  const auto state = [](bool isOn) { return isOn ? "enable" : "disable"; };
  return fmt::format("music:{};sfx:{};haptic:{};joystick:{};controller:{}", state(save.isMusicOn),
                     state(save.isSoundOn), state(save.isVirateOn), save.isRightJoystick ? "right" : "left",
                     save.isSwipeControl ? "swipe" : "joystick");
}

}  // namespace

void UIPause::OnCreate() {
  // Only a toggle going on counts; its partner going off must not choose a control as well.
  rightJoystick->OnChange(this, [this](bool isOn) {
    if (isOn) ChooseControl(/*isSwipe=*/true);
  });
  leftJoystick->OnChange(this, [this](bool isOn) {
    if (isOn) ChooseControl(/*isSwipe=*/false);
  });
}

void UIPause::OnEnable() {
  view->Show();
  const UserSaveData& save = *UserSaveData::Ins();
  musicSwitch->SetUp(save.isMusicOn, {this, &UIPause::SwitchMusicHandle});
  soundSwitch->SetUp(save.isSoundOn, {this, &UIPause::SwitchSoundHandle});
  virateSwitch->SetUp(save.isVirateOn, {this, &UIPause::SwitchVirateHandle});
  // The toggle is set without notice after this, or merely opening the panel would run
  // ChooseControl, write the save and raise onControlChanged.
  ShowSide();
  (save.isSwipeControl ? rightJoystick : leftJoystick)->SetOnWithoutNotify(true);
  // Until the fish has landed there is nothing to start over.
  restartBtn->SetInteractable(uIGameControl->GetObject().IsActive());
  isClickConfirmGiveUp = false;
}

void UIPause::PauseGame(bool isPause) {
  // The flag is tested for closing as well as for opening, so while it is unset neither touches
  // the time scale nor is tracked.
  if (!*GameController::IsHandle) return;
  GetObject().SetActive(isPause);
  Time::SetScale(isPause ? 0.f : 1.f);
  if (isPause) {
    Database::Tracking(AnalyticsEventDefine::paused_open, AnalyticsValues::Player());
  } else {
    Database::Tracking(AnalyticsEventDefine::paused_close, {SettingsReport(), AnalyticsValues::Player()});
  }
}

void UIPause::SwitchMusicHandle(bool isOn) {
  UserSaveData::Ins()->isMusicOn = isOn;
  SoundController::Ins()->Music(isOn);
}

void UIPause::SwitchSoundHandle(bool isOn) {
  UserSaveData::Ins()->isSoundOn = isOn;
  SoundController::Ins()->Sound(isOn);
}

void UIPause::SwitchVirateHandle(bool isOn) { UserSaveData::Ins()->isVirateOn = isOn; }

void UIPause::ShowSide() {
  // The switch is on for left while the save stores right, hence the negation here and in
  // JoystickPosChange.
  joystickPosSwitch->SetUp(!UserSaveData::Ins()->isRightJoystick, {this, &UIPause::JoystickPosChange});
}

void UIPause::JoystickPosChange(bool isLeft) {
  UserSaveData::Ins()->isRightJoystick = !isLeft;
  Log::Info("isRightJoystick: {}", !isLeft);
  uIGameControl->ChangeControlSide();
  onControlChanged();
}

void UIPause::ChooseControl(bool isSwipe) {
  UserSaveData::Ins()->SetIsSwipeControl(isSwipe);
  uIGameControl->ChangeControlSide();
  ShowSide();  // choosing the joystick puts it on the right
  onControlChanged();
}

void UIPause::RestartBtnHandle() {
  PauseGame(false);
  uiInGame->LevelRestart();
}

void UIPause::GiveUpBtnHandle() {
  // The exchange returns the old value: the first tap passes, and later ones are dropped until
  // OnEnable clears the flag.
  if (std::exchange(isClickConfirmGiveUp, true)) return;
  // PauseGame is not called here, so time resumes while the panel stays up and no closing event is
  // sent.
  Time::SetScale(1.f);
  uiReborn->UpdateAchievement();
  uiInGame->BackLobby(/*giveUp=*/true);
}

}  // namespace game
