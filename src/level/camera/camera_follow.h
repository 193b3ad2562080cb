#pragma once

#include "foundation/prelude.h"

namespace game {

/// How far in front of the water the cameras stand.
inline constexpr float kCameraZ = -10.f;

/// Keeps a camera that has no rig exactly on its target.
class CameraFollow : public Component {
 public:
  Ref<Object> targetFollow;
  Ref<Object> trans;  // what moves

 private:
  void OnLateUpdate() override {
    if (targetFollow && trans) trans->SetPosition(Vec3(targetFollow->Position2D(), kCameraZ));
  }
};

}  // namespace game
