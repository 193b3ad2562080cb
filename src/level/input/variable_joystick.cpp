/*
 * Places the stick's background according to its mode and announces presses through Down and Up,
 * leaving the rest of the input to the base joystick. The resting place is shared by SetMode and
 * SetUp, so it has to be captured before either moves the background.
 */
#include "level/input/variable_joystick.h"

namespace game {
namespace {

constexpr float kUnset = 1e-10f;

void SetAlpha(const Ref<ui::Image>& image, float alpha) {
  if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

}  // namespace

void VariableJoystick::SetMode(JoystickType type) {
  joystickType = type;
  if (!background) return;
  if (type == JoystickType::Dynamic) {
    background->GetObject().SetActive(false);
    return;
  }
  background->SetAnchoredPosition(fixedPosition);
  background->GetObject().SetActive(true);
}

void VariableJoystick::RememberRestingPlace() {
  // Only an unset, near-zero position is filled in, so later calls keep the place first
  // remembered.
  if (background && engine::LengthSquared(fixedPosition) < kUnset) fixedPosition = background->AnchoredPosition();
}

void VariableJoystick::OnStart() {
  ui::Joystick::OnStart();
  // Must come before SetMode, which would otherwise move the background to zero and lose the place
  // it was built at.
  RememberRestingPlace();
  SetMode(joystickType);
  if (startSetUp) SetUp();
}

void VariableJoystick::OnEnable() {
  if (!startSetUp) SetUp();
}

void VariableJoystick::SetUp() {
  RememberRestingPlace();
  if (!background) return;
  background->SetAnchoredPosition(isNotWhenEnableUpdate ? fixedPosition : ScreenPointToAnchoredPosition(fixedPosition));
}

void VariableJoystick::ChangeAlpha(float alpha) {
  SetAlpha(backgroundImg, alpha);
  SetAlpha(handleImg, alpha);
}

void VariableJoystick::OnPointerDown(const ui::PointerEvent& event) {
  if (joystickType != JoystickType::Fixed && background) {
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.screenPoint));
    if (joystickType == JoystickType::Floating) background->GetObject().SetActive(true);
  }
  // Listeners hear of the press before the drag produces any input from it.
  Down();
  OnDrag(event);
}

void VariableJoystick::OnPointerUp(const ui::PointerEvent& event) {
  Up();
  ui::Joystick::OnPointerUp(event);
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
  if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold && background) {
    // With a threshold of 1, a magnitude of 1.5 and a radius of 100, the background moves 50 units
    // after the finger.
    const Vec2 difference = normalised * (magnitude - moveThreshold) * radius;
    background->SetAnchoredPosition(background->AnchoredPosition() + difference);
  }
  ui::Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace game
