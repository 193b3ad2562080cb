#pragma once

#include "foundation/prelude.h"

namespace game {

/// A hand that shows how to work the joystick: it presses the stick and drags it out and back, over and over, while
/// it plays. Sits on the hint's object in the interface.
class DragHint : public Component {
 public:
  Vec2 reach{150.f, 110.f};  // reference units, from where the hand rests
  float strokeSeconds = 0.9f;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

 private:
  void OnCreate() override;
  void OnDisable() override { Stop(); }

  Vec3 rest;
  bool playing = false;
};

}  // namespace game
