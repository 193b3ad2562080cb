/*
 * Slides background layers by a share of the camera's sideways travel. After the rig has placed
 * the camera, ParallaxCamera compares its x with the last one reported and sends the difference to
 * the background, which hands it to the layers it gathered at its start.
 */
#include "level/camera/parallax.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"

namespace game {

void ParallaxCamera::OnEnable() { engine::CameraRig::onPlaced->Add(this, &ParallaxCamera::Report); }

void ParallaxCamera::OnStart() { oldPosition = GetObject().Position().x; }

void ParallaxCamera::OnDisable() { engine::CameraRig::onPlaced->Remove(this); }

void ParallaxCamera::Report() {
  const float x = GetObject().Position().x;
  if (x == oldPosition) return;
  onCameraTranslate(oldPosition - x);
  oldPosition = x;
}

void ParallaxLayer::Move(float delta) {
  Vec3 position = GetObject().LocalPosition();
  // The delta is old minus new, hence the subtraction: a camera going from 2 to 5 sends -3, and a
  // factor of 0.5 moves the layer by 1.5 the same way.
  position.x -= parallaxFactor * delta;
  GetObject().SetLocalPosition(position);
}

void ParallaxBackground::OnStart() {
  if (!parallaxCamera) {
    if (const auto camera = engine::Camera::Main()) {
      parallaxCamera = camera->GetObject().Get<ParallaxCamera>();
      if (!parallaxCamera) parallaxCamera = camera->GetObject().Add<ParallaxCamera>();
    }
  }
  if (parallaxCamera) parallaxCamera->onCameraTranslate.Add(this, &ParallaxBackground::Move);
  SetLayers();
}

void ParallaxBackground::SetLayers() {
  parallaxLayers.clear();
  const std::vector<Object*> children(GetObject().Children().begin(), GetObject().Children().end());
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (const auto layer = children[i]->Get<ParallaxLayer>()) {
      // The number is the place among all the children, so it skips those that are not layers.
      children[i]->SetName("Layer-" + std::to_string(i));
      parallaxLayers.push_back(layer);
    }
  }
}

void ParallaxBackground::Move(float delta) {
  for (const auto& layer : parallaxLayers) {
    if (layer) layer->Move(delta);
  }
}

}  // namespace game
