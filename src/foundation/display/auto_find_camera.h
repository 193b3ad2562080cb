#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/prelude.h"

namespace game {

/// Ties the canvas on its object to the camera of that name, and again whenever the camera that it took has gone with
/// its scene. With only cameras of other names, the canvas is a plain overlay.
class AutoFindCamera : public Component {
 public:
  explicit AutoFindCamera(std::string camName) : camName(std::move(camName)) {}

  Ref<engine::Camera> Cam() const { return cam; }

 private:
  void OnCreate() override { canvas = GetObject().Get<ui::Canvas>(); }
  void OnUpdate() override;

  std::string camName;
  Ref<engine::Camera> cam;
  Ref<ui::Canvas> canvas;
};

}  // namespace game
