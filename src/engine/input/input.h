#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, W, A, S, D, Q, Space, Enter, Escape, Backspace };

/// One thing that a finger or the mouse did, at a screen point (pixels from the bottom left).
struct Touch {
  enum class Phase { Down, Move, Up, Cancel, Wheel };

  Phase phase = Phase::Down;
  int pointer = 0;  // tells fingers that are down together apart
  Vec2 screenPoint;
  float wheel = 0.f;  // notches, positive away from the player
};

/// What the player does. The window or a script queues it at any time; it becomes visible when the next frame begins.
class Input {
 public:
  static void PointerDown(int pointer, Vec2 screenPoint);
  static void PointerMove(int pointer, Vec2 screenPoint);
  static void PointerUp(int pointer, Vec2 screenPoint);
  static void Wheel(Vec2 screenPoint, float notches);
  /// A repeated press of a held key counts as a press again.
  static void SetKey(Key key, bool isDown);
  static void Type(std::string_view utf8);
  /// Lifts every finger, without a click, and every key. For when the game loses focus.
  static void ReleaseAll();

  /// This frame's touches, in the order they happened.
  static std::span<const Touch> Touches();
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  /// This frame's typing as UTF-8, with '\b' for each Backspace and '\n' for each Enter.
  static const std::string& Typed();
  /// The direction of the held arrow and WASD keys: of length 1, or zero.
  static Vec2 KeyDirection();

  /// Called by the application.
  static void BeginFrame();
};

}  // namespace engine
