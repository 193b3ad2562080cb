/*
 * Shows the hint on the side opposite the saved joystick side, and pauses from enabling until
 * HideTut.
 */
#include "level_ui/boosters/tutorial_booster_ingame.h"

#include "data/save/user_save_data.h"
#include "level/game_event.h"

namespace game {

void TutorialBoosterIngame::OnEnable() {
  const bool isRightJoystick = UserSaveData::Ins()->isRightJoystick;
  rightObj->SetActive(!isRightJoystick);
  leftObj->SetActive(isRightJoystick);
  GameEvent::OnPause(true);
}

void TutorialBoosterIngame::HideTut() {
  GetObject().SetActive(false);
  GameEvent::OnPause(false);
  // Emptied before it runs, so a callback set during the call is kept.
  std::exchange(onHide, {})();
}

}  // namespace game
