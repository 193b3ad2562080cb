#include "level/camera/camera_dead_zone.h"

#include <algorithm>

#include "engine/render/virtual_camera.h"

namespace game {

void CameraDeadZone::SetUp(std::vector<DeadZoneData> data) {
  deadZoneData = std::move(data);
  ChangeDeadZone(0);
}

void CameraDeadZone::ChangeDeadZone(int idxLevel) {
  const auto entry = std::find_if(deadZoneData.begin(), deadZoneData.end(),
                                  [idxLevel](const DeadZoneData& each) { return each.idxLevel == idxLevel; });
  if (entry == deadZoneData.end() || !virtualCamera) return;
  // The zones are as wide as they are tall, so that the fish has as much room every way.
  virtualCamera->deadZone = Vec2(entry->deadZoneWidth);
  virtualCamera->softZone = Vec2(entry->softZoneWidth);
}

}  // namespace game
