#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

/// On the camera: tells how far it has moved sideways, as the old x minus the new.
class ParallaxCamera : public Component {
 public:
  using ParallaxCameraDelegate = Event<float>;

  ParallaxCameraDelegate onCameraTranslate;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// Once the camera has taken its place for the frame, so that the layers are drawn where it is now.
  void Report();

  float oldPosition = 0.f;
};

/// A layer of the background. With a factor of 1 it stays with the camera, and with 0 in the world.
class ParallaxLayer : public Component {
 public:
  float parallaxFactor = 0.f;

  void Move(float delta);
};

/// Slides those of its children that are layers as the camera moves. Placed by the map.
class ParallaxBackground : public Component {
 public:
  Ref<ParallaxCamera> parallaxCamera;  // the main camera's when left empty

  void SetLayers();
  void Move(float delta);

 private:
  void OnStart() override;

  std::vector<Ref<ParallaxLayer>> parallaxLayers;
};

}  // namespace game
