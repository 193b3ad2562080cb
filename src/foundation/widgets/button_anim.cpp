#include "foundation/widgets/button_anim.h"

namespace game {

void ButtonAnim::OnPointerDown(const ui::PointerEvent&) {
  btnTween.Kill();
  if (btn && btn->IsUsable()) ScaleTo(originalScale + scaleFactor);
}

void ButtonAnim::OnCreate() {
  btn = GetObject().Get<ui::Button>();
  btnTrans = target ? *target : GetRect();
  if (originalScale == Vec3()) originalScale = btnTrans->GetObject().LocalScale();
}

/// A button that goes away under the finger hears of no release, and must not come back pressed.
void ButtonAnim::OnDisable() {
  btnTween.Kill();
  if (!std::exchange(isAtRest, true) && btnTrans) btnTrans->GetObject().SetLocalScale(originalScale);
}

void ButtonAnim::ScaleTo(const Vec3& scale) {
  isAtRest = false;
  btnTween.Kill();
  btnTween = Tween::Scale(btnTrans->GetObject(), scale, duration).Ease(ease).On(clock).Protected();
}

}  // namespace game
