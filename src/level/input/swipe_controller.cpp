/*
 * Switches its object with the save's swipe setting and lengthens weak stick directions to a
 * minimum.
 */
#include "level/input/swipe_controller.h"

#include "data/save/user_save_data.h"
#include "level/game_event.h"

namespace game {

void SwipeController::OnCreate() {
  instance = this;
  GameEvent::OnSwipeChange->Add(this, &SwipeController::FollowSetting);
  FollowSetting();
}

void SwipeController::FollowSetting() {
  const bool isSwipe = UserSaveData::Ins()->IsSwipeControl();
  if (!isSwipe && joystick) joystick->Active();
  GetObject().SetActive(isSwipe);
}

Vec2 SwipeController::Direction() const {
  if (!joystick) return {};
  const Vec2 direction = joystick->Direction();
  const float squared = engine::LengthSquared(direction);
  // With a minimum of 0.5, (0.1, 0) becomes (0.5, 0); a direction too short to normalise reliably
  // is returned as it is.
  if (squared >= 1e-10f && squared < minMagnitude * minMagnitude) return engine::Normalized(direction) * minMagnitude;
  return direction;
}

}  // namespace game
