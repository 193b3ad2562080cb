/*
 * Searches only while it holds no camera, by name first and then for any camera.
 */
#include "foundation/display/auto_find_camera.h"

namespace game {

void AutoFindCamera::OnUpdate() {
  if (cam) return;
  const auto named = Scene::FindByName(camName);
  cam = named ? named->Get<engine::Camera>() : Scene::Find<engine::Camera>();
  canvas->worldCamera = named ? cam : nullptr;
}

}  // namespace game
