/*
 * SetUp stores the target and places the arrow at once; after that, each placing of the camera
 * runs Follow while the component is enabled. Place checks that the target is still the same
 * living one, then that it is off to the left or right, and only then moves and turns the arrow.
 */
#include "level_ui/followers/target_indicator.h"

#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/space.h"

namespace game {

void TargetIndicator::OnEnable() { engine::CameraRig::onPlaced->Add(this, &TargetIndicator::Follow); }
void TargetIndicator::OnDisable() { engine::CameraRig::onPlaced->Remove(this); }

void TargetIndicator::SetUp(Ref<ui::RectTransform> screen, Ref<Object> target) {
  canvas = screen;
  Target = target;
  targetLife = target ? target->ActivationCount() : 0;
  GetObject().SetActive(true);
  Place(/*isFirst=*/true);
}

void TargetIndicator::Place(bool isFirst) {
  if (!Target || !Target->IsActiveInScene() || Target->ActivationCount() != targetLife) {
    return GetObject().SetActive(false);
  }
  const Rect screen = canvas->Bounds();
  const Vec2 point = ui::FromWorld(Target->Position2D());
  // Only x counts: a target straight above or below the screen shows no arrow.
  const bool isOffSide = point.x < screen.min.x || point.x > screen.max.x;
  indicator->GetObject().SetActive(isOffSide);
  if (!isOffSide) return;

  // On a screen from 0 to 1080 with an offset of 150, a point at 1300 is held at 930.
  Vec2 place = ui::Insets(offsetX, offsetY).Shrink(screen).Clamp(point);
  if (isLockX && !isFirst) place.x = indicator->GetObject().Position().x;
  indicator->GetObject().SetPosition(place);
  const Vec2 camera = engine::Camera::Main()->GetObject().Position2D();
  // The angle is taken from the camera's centre, not from the arrow's own place.
  indicatorArrow->SetLocalRotation(engine::AngleOf(Target->Position2D() - camera));
}

}  // namespace game
