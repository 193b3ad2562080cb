/*
 * Gives interface tests a canvas, finger gestures in interface units and matchers for points and
 * rectangles. Each gesture step converts its point with ToScreen, hands it to Input and runs one
 * frame, so the interface has handled it before the next step. The canvas is a member with an
 * initializer, so it exists before the constructor's body sets the screen size.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/space.h"
#include "support/engine_test.h"

namespace engine::ui {

/// A canvas on a screen of half the reference size, so that mixing up pixels and units shows. Points are in interface
/// space.
class UiTest : public EngineTest {
 protected:
  UiTest() { Screen::SetSize(kReferenceSize / 2.f); }

  static Object& AddCanvas(std::string name, int order = 0) {
    return Object::Create(std::move(name), {}, [order](Object& root) { root.Add<Canvas>(SortingLayer::View, order); });
  }

  void Press(Vec2 point, int finger = 0) { Input::PointerDown(finger, ToScreen(point)), RunFrames(1); }
  void Move(Vec2 point, int finger = 0) { Input::PointerMove(finger, ToScreen(point)), RunFrames(1); }
  void Lift(Vec2 point, int finger = 0) { Input::PointerUp(finger, ToScreen(point)), RunFrames(1); }
  void Tap(Vec2 point) { Press(point), Lift(point); }
  /// Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Press(from);
    // Starts at 1 because Press has already put the finger at the start; the last step lands
    // exactly on the end. Going from -150 to 150 in 10 frames moves 30 units a frame.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }

  Object& canvas = AddCanvas("Canvas");
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return Distance(arg, Vec2(x, y)) < 0.02f;
}

// Takes the edges in the order left, bottom, right, top, and allows each corner to be off by less
// than 0.02.
MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << "which spans " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
  return Distance(arg.min, Vec2(left, bottom)) < 0.02f && Distance(arg.max, Vec2(right, top)) < 0.02f;
}

}  // namespace engine::ui
