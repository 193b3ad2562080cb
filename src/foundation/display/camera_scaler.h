#pragma once

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "foundation/prelude.h"

namespace game {

/// What the two camera scalers share: a size that grows with the screen's height for its width, within limits, and
/// that is only worked out again when the width changes.
class ScreenFittedSize : public Component {
 public:
  float sizeMin = 7.8f;
  float sizeMax = 8.5f;
  float defaultSize = 7.8f;  // at the reference ratio

 protected:
  static constexpr float kPortraitRatio = 16.f / 9.f;

  /// Whether the screen's width differs from that of the last call.
  bool TakeNewWidth();
  float SizeFor(float referenceRatio) const;

 private:
  float curWidth = 0.f;
};

/// Fits the orthographic size of the virtual camera on its object, or else of the plain one, to the screen's shape.
class CameraScaler : public ScreenFittedSize {
 public:
  bool isLandscape = false;
  bool forceUpdate = false;  // the size is set once, at creation

  /// The size last applied, and the screen that it was for, as (height, width).
  float SizeValue() const { return sizeValue; }
  Vec2 ScreenSize() const { return screenSize; }
  /// The size that it gives the screen as it is now, though it has not been applied yet.
  float FittedSize() const { return SizeFor(masterRatio); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Apply();

  Ref<engine::VirtualCamera> cam;
  Ref<engine::Camera> camNormal;
  float masterRatio = kPortraitRatio;
  float sizeValue = 0.f;
  Vec2 screenSize;
};

/// Fits a field of view, in degrees, to the screen's shape. The world is flat, so the camera on its object is given
/// the size that such a lens would see of the plane z = 0.
class CameraScalerPerspective : public ScreenFittedSize {
 public:
  float FieldOfView() const { return fieldOfView; }

 private:
  void OnStart() override { cam = GetObject().Get<engine::Camera>(); }
  void OnUpdate() override;

  Ref<engine::Camera> cam;
  float fieldOfView = 0.f;
};

}  // namespace game
