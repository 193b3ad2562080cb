/*
 * Shows the prepared ghosts one after another, one for each call of ShowShrink, until they run
 * out; enabling the component starts again from the first.
 */
#include "level/buffs/shrink_anim.h"

namespace game {

namespace {
constexpr float kGhostDelay = 0.1f;
}

void ShrinkAnim::OnDisable() {
  for (const auto& ghost : parentTrans) {
    if (!ghost) continue;
    // Undoes what a ghost cut off in mid-shrink was left with.
    ghost->SetLocalScale(1.f);
    ghost->SetActive(false);
  }
}

void ShrinkAnim::ShowShrink(float timeFade, const Vec3& startScale, const Vec3& endScale) {
  if (isSpecial) GetObject().SetLocalScale(1.f);
  if (shrinkIdx >= parentTrans.size()) return;
  const Ref<Object> ghost = parentTrans[shrinkIdx];
  if (ghost) {
    ghost->SetActive(true);
    ghost->SetLocalScale(startScale);
    Tween tween = Tween::Scale(ghost, endScale, timeFade).Delay(kGhostDelay);
    if (shrinkIdx == 0) tween.Ease(Ease::InBack);
    tween.OnComplete(ghost, [ghost] { ghost->SetActive(false); });
  }
  // An empty slot is passed over too, and uses up its call.
  ++shrinkIdx;
}

}  // namespace game
