#pragma once

#include "foundation/prelude.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Shakes the follow camera when GameEvent::OnShakeCamera is raised, but not once a result shows.
class StressReceiver2D : public Component {
 public:
  Ref<engine::VirtualCamera> cam;
  float shakeTimer = 0.4f;  // game seconds
  float intensity = 0.25f;  // world units

  /// Ignored while a shake runs.
  void ShakeCamera();

 private:
  void OnStart() override;
  void OnUpdate() override;

  float timer = 0.f;
};

}  // namespace game
