#include "lobby/features/inverse_mask_anim.h"

namespace game {

void InverseMaskAnim::Active(Vec2 position, Callback<> onDone) {
  GetObject().SetPosition(position);
  Active(std::move(onDone));
}

void InverseMaskAnim::Active(Callback<> onDone) {
  if (!std::exchange(isActived, false)) return;
  GetObject().SetLocalScale(scaleUp);
  GetObject().SetActive(true);
  tween = Tween::Scale(GetObject(), scaleDown, timeAnim)
              .Ease(easeAnim)
              .RealTime()
              .OnComplete(this, [this, onDone = std::move(onDone)] {
                onDone();
                isActived = true;
              });
}

void InverseMaskAnim::Deactive() {
  tween.Kill();
  isActived = true;
  GetObject().SetActive(false);
}

}  // namespace game
