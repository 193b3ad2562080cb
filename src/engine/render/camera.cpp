/*
 * Keeps the enabled cameras in the order in which they were switched on, so the one before takes
 * over when the last goes, and derives the view from the object's position and orthographicSize.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

Static<std::vector<Camera*>> liveCameras;

}  // namespace

Ref<Camera> Camera::Main() { return liveCameras->empty() ? nullptr : liveCameras->back(); }

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View() const {
  return Rect::FromCenter(GetObject().Position2D(), Vec2(Aspect(), 1.f) * (2.f * orthographicSize));
}

Affine Camera::WorldToScreen() const {
  const float pixelsPerUnit = Screen::Height() / (2.f * orthographicSize);
  // With 1000 pixels for a size of 5, a unit takes 100 pixels, and the view's lower left corner
  // lands on (0, 0).
  return {{pixelsPerUnit, 0.f}, {0.f, pixelsPerUnit}, -View().min * pixelsPerUnit};
}

void Camera::OnEnable() { liveCameras->push_back(this); }
void Camera::OnDisable() { std::erase(*liveCameras, this); }

}  // namespace engine
