#include "level_ui/followers/ui_yummy_follow.h"

#include "engine/render/virtual_camera.h"
#include "engine/ui/space.h"
#include "level/fish/main_character.h"

namespace game {

void UIYummyFollow::SetUp(Ref<MainCharacter> fish, std::span<const engine::Sprite> pictures, Vec2 worldOffset) {
  target = fish;
  offset = worldOffset;
  lstYummy.assign(pictures.begin(), pictures.end());  // keeps its memory from one meal to the next
  timeActived = 0.f;
  timeHideIdx = 0;
  if (!lstYummy.empty()) uiImg->SetSprite(lstYummy.front());
}

void UIYummyFollow::OnEnable() { engine::CameraRig::onPlaced->Add(this, &UIYummyFollow::Follow); }

void UIYummyFollow::OnDisable() {
  engine::CameraRig::onPlaced->Remove(this);
  target = {};
}

void UIYummyFollow::OnPhysicsStep() {
  if (!target) return;
  timeActived += Time::Delta();
  if (timeActived <= timeHide) return;
  timeActived = 0.f;
  if (++timeHideIdx >= lstYummy.size()) return GetObject().SetActive(false);
  uiImg->SetSprite(lstYummy[timeHideIdx]);
}

// In every frame, not every step, and once the view has moved: placed against where the camera was, the bubble would
// shake against it between steps and trail the fish as the view follows it.
void UIYummyFollow::Follow() {
  if (!target) return;
  const Vec3& angles = target->GetObject().LocalAngles();
  uiElement->SetPosition(ui::FromWorld(target->yummyPoint->Position2D() + offset));
  uiElement->SetLocalAngles(angles);
  uiImg->GetObject().SetLocalAngles(angles.y != 0.f ? uiImgRot : Vec3());
}

}  // namespace game
