/*
 * Turns a finger's position or the movement keys into a deflection measured in radii of the
 * background, and moves the handle to match. A drag takes over from the keys until Active resets
 * the stick; OnUpdate polls the keys otherwise.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/space.h"
#include "engine/ui/text_field.h"

namespace engine::ui {

void Joystick::Active() {
  heldByFinger = false;
  input = {};
  ShowHandle();
}

void Joystick::OnDrag(const PointerEvent& event) {
  heldByFinger = true;
  const Rect area = background->LocalRect();
  const Vec2 radius = area.Size() / 2.f;
  input = (background->GetObject().ToLocal(event.position) - area.Center()) / radius;
  HandleInput(Length(input), Normalized(input), radius);
  ShowHandle();
}

void Joystick::OnUpdate() {
  const Vec2 keys = heldByFinger || TextField::Editing() ? Vec2() : Input::KeyDirection();
  const bool wasHeld = std::exchange(heldByKeys, keys != Vec2());
  // The frame after the keys are let go still passes, so that it writes the zero input and centres
  // the handle.
  if (heldByFinger || (!heldByKeys && !wasHeld)) return;
  input = keys;
  ShowHandle();
  if (!wasHeld) onKeysDown();
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
  // With no dead zone, a finger 1.5 radii out gives length 1 and one 0.3 out keeps 0.3. A finger
  // at the very centre gives zero without using its direction.
  input = magnitude > deadZone ? normalised * std::min(magnitude, 1.f) : Vec2();
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) {
  const Vec2 anchored = background->AnchoredPosition();
  const Object& object = background->GetObject();
  // The shift from the current position, taken in the parent's space, carries over to the anchored
  // position whatever the anchors are.
  return anchored + object.Parent()->ToLocal(FromScreen(screenPoint)) - Vec2(object.LocalPosition());
}

void Joystick::ShowHandle() {
  if (handle && background) handle->SetAnchoredPosition(input * background->Size() / 2.f * handleRange);
}

}  // namespace engine::ui
