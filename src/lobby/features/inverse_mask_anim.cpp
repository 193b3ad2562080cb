/*
 * Shrinks the hole from scaleUp to scaleDown, and lets touches through it only when that is done.
 * isActived is false while the tween runs, which makes Active ignore further calls.
 */
#include "lobby/features/inverse_mask_anim.h"

#include "engine/ui/inverse_mask.h"

namespace game {

void InverseMaskAnim::Active(Vec2 position, Callback<> onDone) {
  GetObject().SetPosition(position);
  Active(std::move(onDone));
}

void InverseMaskAnim::Active(Callback<> onDone) {
  if (!std::exchange(isActived, false)) return;
  GetObject().SetLocalScale(scaleUp);
  GetObject().SetActive(true);
  // While it closes in, the hole spans other controls than the one it is for.
  LetTouchesThrough(false);
  tween = Tween::Scale(GetObject(), scaleDown, timeAnim)
              .Ease(easeAnim)
              .RealTime()
              .OnComplete(this, [this, onDone = std::move(onDone)] {
                LetTouchesThrough(true);
                onDone();
                // Set after the callback, so an Active call made directly from onDone is still
                // ignored.
                isActived = true;
              });
}

void InverseMaskAnim::Deactive() {
  tween.Kill();
  // The killed tween never reaches its completion, so without this line later Active calls would
  // be ignored.
  isActived = true;
  LetTouchesThrough(true);
  GetObject().SetActive(false);
}

void InverseMaskAnim::LetTouchesThrough(bool lets) {
  const Ref<Object> cover = GetObject().Parent();
  if (const auto mask = cover ? cover->Get<ui::InverseMask>() : nullptr) mask->holeLetsTouchesThrough = lets;
}

}  // namespace game
