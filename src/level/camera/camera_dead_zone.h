#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "level/scene_instance.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Fits the follow camera's slack to the size of the player's fish. One to a level scene.
class CameraDeadZone : public Component, public SceneInstance<CameraDeadZone> {
 public:
  struct DeadZoneData {
    float deadZoneWidth = 0.f;  // shares of the screen
    float softZoneWidth = 0.f;
    int idxLevel = 0;  // the growth stage
  };

  Ref<engine::VirtualCamera> virtualCamera;

  void SetUp(std::vector<DeadZoneData> data);
  /// A stage without an entry changes nothing.
  void ChangeDeadZone(int idxLevel);

 private:
  std::vector<DeadZoneData> deadZoneData;
};

}  // namespace game
