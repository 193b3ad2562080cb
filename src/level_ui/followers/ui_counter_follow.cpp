/*
 * Drains the ring from full to empty in `cd` seconds, moving it with its target after each camera
 * placing, then switches it off.
 */
#include "level_ui/followers/ui_counter_follow.h"

#include "engine/render/virtual_camera.h"
#include "engine/ui/space.h"

namespace game {

void UICounterFollow::SetUp(Ref<Object> newTarget, Vec2 worldOffset, float cd) {
  target = newTarget;
  offset = worldOffset;
  // A drain left from an earlier target would otherwise finish first and hide the ring too soon.
  tween.Kill();
  uiImg->SetFillAmount(1.f);
  tween = Tween::Fill(uiImg, 0.f, cd).Ease(Ease::Linear).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void UICounterFollow::OnEnable() { engine::CameraRig::onPlaced->Add(this, &UICounterFollow::Follow); }

void UICounterFollow::OnDisable() {
  engine::CameraRig::onPlaced->Remove(this);
  target = {};
}

void UICounterFollow::Follow() {
  if (target) uiElement->SetPosition(ui::FromWorld(target->Position2D() + offset));
}

}  // namespace game
