#pragma once

#include "foundation/kit/kit.h"
#include "level/input/variable_joystick.h"
#include "level_ui/ui_countdown.h"

namespace game {

/// Where a joystick rests, from the bottom corner on its side.
inline constexpr Vec2 kJoystickRest{260.f, 280.f};

/// A joystick that takes touches all over its parent. It rests on the right, or on the left; its background is
/// anchored to that bottom corner.
kit::Widget<VariableJoystick> AddJoystick(Object& parent, std::string name, JoystickType type, bool onRight = true);

/// A round skill button with a cooldown mask; the button itself is the countdown's `btnActive`.
kit::Widget<UICountdown> AddSkillButton(Object& parent, std::string name, std::string_view icon, float size);

}  // namespace game
