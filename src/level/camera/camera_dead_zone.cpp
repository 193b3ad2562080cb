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
  // Only the widths: the heights stay as the scene set them.
  virtualCamera->deadZone.x = entry->deadZoneWidth;
  virtualCamera->softZone.x = entry->softZoneWidth;
}

}  // namespace game
