#include "level_ui/followers/ui_yummy_follow.h"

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

void UIYummyFollow::OnPhysicsStep() {
  if (!target) return;
  timeActived += Time::Delta();
  if (timeActived <= timeHide) return;
  timeActived = 0.f;
  if (++timeHideIdx >= lstYummy.size()) return GetObject().SetActive(false);
  uiImg->SetSprite(lstYummy[timeHideIdx]);
}

// In every frame, not every step: the camera moves between steps, and the bubble would shake against it.
void UIYummyFollow::OnLateUpdate() {
  if (!target) return;
  const Vec3& angles = target->GetObject().LocalAngles();
  uiElement->SetPosition(ui::FromWorld(target->yummyPoint->Position2D() + offset));
  uiElement->SetLocalAngles(angles);
  uiImg->GetObject().SetLocalAngles(angles.y != 0.f ? uiImgRot : Vec3());
}

}  // namespace game
