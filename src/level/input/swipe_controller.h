#pragma once

#include "engine/ui/joystick.h"
#include "foundation/prelude.h"

namespace game {

/// Steering by swipe: an unseen stick that trails the finger. Build its object switched on, with the stick on or under
/// it; it then keeps the object on exactly while the save asks for swipe control.
class SwipeController : public Component {
 public:
  static Ref<SwipeController> Ins() { return *instance; }

  float minMagnitude = 0.5f;
  Ref<ui::Joystick> joystick;

  /// Zero, or at least `minMagnitude` long.
  Vec2 Direction() const;

 private:
  void OnCreate() override;

  void FollowSetting();

  static inline Static<Ref<SwipeController>> instance;
};

}  // namespace game
