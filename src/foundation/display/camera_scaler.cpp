/*
 * Derives an orthographic size from the screen's height over its width. Both scalers ask
 * TakeNewWidth first; it also stores the width, so a second call in the same update would report
 * no change.
 */
#include "foundation/display/camera_scaler.h"

#include "engine/core/screen.h"

namespace game {

using engine::Screen;

bool ScreenFittedSize::TakeNewWidth() { return std::exchange(curWidth, Screen::Width()) != Screen::Width(); }

float ScreenFittedSize::SizeFor(float referenceRatio) const {
  // A screen 1080 wide and 2400 high against 16:9 gives 7.8 * 2.222 / 1.778 = 9.75, which the
  // default limits hold at 8.5.
  return std::clamp(defaultSize * (Screen::Height() / Screen::Width()) / referenceRatio, sizeMin, sizeMax);
}

void CameraScaler::OnCreate() {
  cam = GetObject().Get<engine::VirtualCamera>();
  if (!cam) camNormal = GetObject().Get<engine::Camera>();
  masterRatio = isLandscape ? 1.f / kPortraitRatio : kPortraitRatio;
  if (forceUpdate) Apply();
}

void CameraScaler::OnUpdate() {
  if (!forceUpdate) Apply();
}

void CameraScaler::Apply() {
  if (!TakeNewWidth()) return;
  screenSize = {Screen::Height(), Screen::Width()};
  sizeValue = SizeFor(masterRatio);
  (cam ? cam->orthographicSize : camNormal->orthographicSize) = sizeValue;
}

void CameraScalerPerspective::OnUpdate() {
  if (!TakeNewWidth()) return;
  fieldOfView = SizeFor(kPortraitRatio);
  // Half the height seen at that distance: 60 degrees from z = -10 gives 10 * tan(30°), about
  // 5.77.
  cam->orthographicSize = std::abs(GetObject().Position().z) * std::tan(fieldOfView / 2.f * engine::kDegToRad);
}

}  // namespace game
