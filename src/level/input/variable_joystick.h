#pragma once

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "foundation/prelude.h"

namespace game {

/// Fixed stays put, Floating jumps to each press, and Dynamic is unseen and also trails the finger.
enum class JoystickType { Fixed, Floating, Dynamic };

/// The game's stick, in one of three modes. Built by the interface.
class VariableJoystick : public ui::Joystick {
 public:
  JoystickType joystickType = JoystickType::Fixed;
  Vec2 fixedPosition;                 // where the background rests; zero takes the place it was built at
  bool isNotWhenEnableUpdate = true;  // `fixedPosition` is an anchored position, not a screen point
  bool startSetUp = true;             // goes to rest on its first frame only, not whenever it is shown
  Ref<ui::Image> backgroundImg;
  Ref<ui::Image> handleImg;
  Event<> Down;
  Event<> Up;

  /// In radii: how far the finger goes before a dynamic stick trails it.
  float MoveThreshold() const { return moveThreshold; }
  void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }
  void SetMode(JoystickType type);
  /// Puts the background at its resting place.
  void SetUp();
  void ChangeAlpha(float alpha);

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

  void RememberRestingPlace();

  float moveThreshold = 1.f;
};

}  // namespace game
