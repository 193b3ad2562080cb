#pragma once

#include "foundation/kit/kit.h"

// The two settings of the steering, as lines of a settings page.

namespace game {

class UISwitchOnOff;

struct SteeringChoice {
  Ref<ui::Toggle> joystick;
  Ref<ui::Toggle> swipe;
};

/// Two cards, "Joystick" and "Swipe", of which one is chosen.
SteeringChoice AddSteeringChoice(Object& column);
/// "Left" or "Right": the switch is on for the left.
UISwitchOnOff& AddSideSwitch(Object& column);

}  // namespace game
