#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// What a finger is doing. Points are in interface space.
struct PointerEvent {
  int pointer = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the last event
  Vec2 screenPoint;
  Ref<Object> pressed;  // the object that has the press
};

/// A component that hears of touches. Its whole rectangle takes them, picture or not, and swallows them even while the
/// component is disabled. A press goes to the enabled handlers of the nearest object, from the one hit upward, that has
/// any. When a handler further up takes the drag, the press ends there and then, without a click.
class PointerHandler : public Element {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the finger left the screen over this object.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// Asked as the finger lands and as it moves, from the pressed object upward, until one agrees.
  virtual bool TakesDrag(const PointerEvent&) { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Returns whether it used the mouse wheel's turn.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Raises events for the touches on its rectangle. With no listeners it simply swallows them.
class PointerTrigger : public PointerHandler {
 public:
  Event<const PointerEvent&> onDown;
  Event<const PointerEvent&> onUp;
  Event<const PointerEvent&> onClick;

 private:
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
};

/// Hands the Escape key, and a phone's back key, to the topmost back button (see Button::answersBack).
class BackKey {
 public:
  /// Called by the application, after the touches.
  static void Dispatch();
};

/// Hands the frame's touches to the handlers.
class Pointers {
 public:
  /// Called by the application.
  static void Dispatch();
};

}  // namespace engine::ui
