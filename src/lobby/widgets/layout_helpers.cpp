/*
 * Fits interface objects to the screen or to a limit: a background is scaled once at start, while
 * the other components repeat their work in each late update.
 */
#include "lobby/widgets/layout_helpers.h"

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace game {

void BgScaler::OnStart() {
  // Above 1 on a screen wider than the reference: an aspect of 2 against 1920 by 1080 gives 1.125.
  const float widening = engine::Screen::Aspect() / (referenceResolution.x / referenceResolution.y);
  if (targetRectTransform) {
    Object& target = *targetRectTransform;
    const float scale = std::max(widening * target.LocalScale().x, 1.f);
    target.SetLocalScale({scale, scale, 1.f});
  } else if (targetTransform) {
    const Vec2 scale = targetTransform->LocalScale();
    targetTransform->SetLocalScale(Vec3(scale * std::max(widening, scale.x), 1.f));
  }
}

void UISizeDeltaConstraint::OnLateUpdate() { thisRect->SetSizeDelta(target->SizeDelta()); }

void UIUpdateInputRect::OnLateUpdate() { rect->RebuildLayout(); }

void ShrinkToHeight::OnLateUpdate() {
  // A height up to maxHeight gives a scale of 1, and twice that height gives 0.5.
  GetObject().SetLocalScale(maxHeight / std::max(ui::RectOf(GetObject()).Height(), maxHeight));
}

}  // namespace game
