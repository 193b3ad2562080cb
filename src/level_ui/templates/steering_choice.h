#pragma once

#include <string_view>

#include "foundation/kit/kit.h"

// The two settings of the steering, as lines of a settings page.

namespace game {

class UISwitchOnOff;
class UISwitchToggle;

struct SteeringChoice {
  Ref<ui::Toggle> joystick;
  Ref<ui::Toggle> swipe;
};

/// Two cards, "Joystick" and "Swipe", of which one is chosen.
SteeringChoice AddSteeringChoice(Object& column);
/// "Left" or "Right": the switch is on for the left.
UISwitchOnOff& AddSideSwitch(Object& column);

/// The lines that the pause panel and the settings share: music, sound and vibration, and under the caption
/// `controlsKey` the steering and the side of the stick.
struct PlayerSwitches {
  Ref<UISwitchToggle> music, sound, vibration;
  SteeringChoice steering;
  Ref<UISwitchOnOff> side;
};
PlayerSwitches AddPlayerSwitches(Object& column, std::string_view controlsKey);

}  // namespace game
