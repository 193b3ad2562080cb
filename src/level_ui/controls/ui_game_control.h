#pragma once

#include "engine/ui/joystick.h"
#include "foundation/prelude.h"

namespace game {

/// The controls of a level: the joystick, the area that takes swipes, and the two skill buttons, which keep to the
/// side of the screen that the steering thumb leaves free. The hub switches it on and off.
class UIGameControl : public Component {
 public:
  Ref<ui::Joystick> rightJoystick;
  Ref<ui::Joystick> swipeJoystick;
  Ref<Object> speedDash;
  Ref<Object> rightSpeedDashTrans;
  Ref<Object> leftSpeedDashTrans;
  Ref<Object> suck;
  Ref<Object> rightSuckTrans;
  Ref<Object> leftSuckTrans;
  Ref<ui::RectTransform> masterCanvas;

  /// The visible joystick, which this also shows or hides by the saved choice of control.
  Ref<ui::Joystick> joystick();
  void Active(bool active);
  /// Lets go of both joysticks.
  void JoystickActive();
  void UpdateSwipe();
  /// Puts the skill buttons opposite the joystick.
  void ChangeControlSide();
  void Refresh() { ChangeControlSide(); }
  /// Notes the half of the screen that the joystick is in now. Its background is anchored to the right edge.
  void ChangeSide();

 private:
  enum class Side { Left, Right };

  void OnCreate() override;
  void OnEnable() override { UpdateSwipe(); }

  Side currentSide = Side::Right;  // of the joystick
};

}  // namespace game
