#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

/// A hand that shows how to work the joystick: it presses the stick and drags it out and back, over and over, while
/// it plays. Sits on the hint's object in the interface.
class DragHint : public Component {
 public:
  Ref<ui::RectTransform> hand;  // moved about its resting place, the middle of the stick
  Vec2 reach{150.f, 110.f};     // reference units, from where the hand rests
  float strokeSeconds = 0.9f;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

 private:
  void OnDisable() override { Stop(); }

  bool playing = false;
};

}  // namespace game
