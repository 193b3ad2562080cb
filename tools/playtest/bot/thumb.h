#pragma once

#include "engine/ui/joystick.h"

namespace playtest {

/// The bot's finger on the stick. It is another than the one that taps, so both work at once.
class Thumb {
 public:
  Thumb() = default;
  Thumb(const Thumb&) = delete;
  Thumb& operator=(const Thumb&) = delete;
  ~Thumb() { Lift(); }

  /// Finds a stick that nothing covers. False when there is none.
  bool Grip();
  /// Presses that stick, or holds it towards `direction`, which is of length 1 at most.
  void Push(engine::Vec2 direction);
  void Lift();

 private:
  bool IsReachable() const;

  engine::Ref<engine::ui::Joystick> stick;
  engine::Vec2 pressPoint;
  bool isDown = false;
};

}  // namespace playtest
