#pragma once

#include "engine/ui/pointer.h"

namespace engine::ui {

/// A virtual stick. Its own rectangle is the area that takes the finger; `background` is a child of it, and `handle` a
/// centred child of that. While no finger holds it, the arrow keys and WASD deflect it, without a press or a release.
class Joystick : public PointerHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float handleRange = 1.f;  // the handle's travel, in radii of the background
  float deadZone = 0.f;     // in radii
  Event<> onKeysDown;       // the keys begin to deflect it

  /// Of length 1 at most.
  Vec2 Direction() const { return input; }
  float Horizontal() const { return input.x; }
  float Vertical() const { return input.y; }
  /// Input back to zero and the handle centred.
  void Active();

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Active(); }

 protected:
  void OnStart() override { Active(); }
  void OnUpdate() override;
  void OnDisable() override { Active(); }
  /// Turns the finger's distance from the centre, in radii, into `input`.
  virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);
  /// The anchored position that puts the background's pivot on that screen point.
  Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint);

  Vec2 input;

 private:
  bool TakesDrag(const PointerEvent& event) override { return event.pressed.Get() == &GetObject(); }
  void ShowHandle();

  bool heldByFinger = false;
  bool heldByKeys = false;
};

}  // namespace engine::ui
