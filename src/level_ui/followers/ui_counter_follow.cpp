#include "level_ui/followers/ui_counter_follow.h"

#include "engine/ui/space.h"

namespace game {

void UICounterFollow::SetUp(Ref<Object> newTarget, Vec2 worldOffset, float cd) {
  target = newTarget;
  offset = worldOffset;
  tween.Kill();
  uiImg->SetFillAmount(1.f);
  tween = Tween::Fill(uiImg, 0.f, cd).Ease(Ease::Linear).OnComplete(this, [this] { GetObject().SetActive(false); });
}

void UICounterFollow::OnLateUpdate() {
  if (target) uiElement->SetPosition(ui::FromWorld(target->Position2D() + offset));
}

}  // namespace game
