/*
 * Keeps the skill buttons on the side away from the joystick and shows the joystick only while
 * swipe control is off. UpdateSwipe applies the saved choice on enabling and on the swipe event,
 * while ChangeSide measures where the stick stands and docks the buttons anew when its side has
 * changed.
 */
#include "level_ui/controls/ui_game_control.h"

#include "data/save/user_save_data.h"
#include "level/game_event.h"

namespace game {
namespace {

void Dock(Object& button, Ref<Object> parent) {
  button.SetParent(parent, /*keepWorldPlacement=*/false);
  ui::RectOf(button).SetAnchoredPosition({});
}

}  // namespace

void UIGameControl::OnCreate() {
  GameEvent::OnSwipeChange->Add(this, &UIGameControl::UpdateSwipe);
  ChangeControlSide();
}

Ref<ui::Joystick> UIGameControl::joystick() {
  rightJoystick->GetObject().SetActive(!UserSaveData::Ins()->isSwipeControl);
  return rightJoystick;
}

void UIGameControl::Active(bool active) {
  GetObject().SetActive(active);
  JoystickActive();
}

void UIGameControl::JoystickActive() {
  rightJoystick->Active();
  swipeJoystick->Active();
}

void UIGameControl::UpdateSwipe() {
  UserSaveData& save = *UserSaveData::Ins();
  if (!save.isSwipeControl) {
    JoystickActive();
    save.isRightJoystick = true;
  }
  rightJoystick->GetObject().SetActive(!save.isSwipeControl);
}

void UIGameControl::ChangeControlSide() {
  const bool onLeft = currentSide == Side::Right;
  Dock(*speedDash, onLeft ? leftSpeedDashTrans : rightSpeedDashTrans);
  Dock(*suck, onLeft ? leftSuckTrans : rightSuckTrans);
}

void UIGameControl::ChangeSide() {
  const auto& stick = UserSaveData::Ins()->isSwipeControl ? swipeJoystick : rightJoystick;
  const float width = masterCanvas->Width();
  // The x counts from the right edge, so it is negative inside the screen: at a width of 1000,
  // -300 gives 700, past 500 and so Right, while -800 gives 200, so Left.
  const Side side = stick->background->AnchoredPosition().x + width > width / 2.f ? Side::Right : Side::Left;
  // The new side is stored first, because ChangeControlSide reads `currentSide`.
  if (std::exchange(currentSide, side) != side) ChangeControlSide();
}

}  // namespace game
