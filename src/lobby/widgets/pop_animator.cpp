/*
 * Pops an object into view: enabling the animator scales it from nothing to full size, and the end
 * of the tween disables it again.
 */
#include "lobby/widgets/pop_animator.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.35f;  // real time

}  // namespace

void PopAnimator::Switch(Object& object, bool isOn) {
  if (const auto animator = object.Get<PopAnimator>()) animator->SetEnabled(isOn);
}

void PopAnimator::Show(Object& object, bool isAnimated) {
  // Switched before the object is activated, so that an animator left enabled does not play on a
  // plain show.
  Switch(object, isAnimated);
  object.SetActive(true);
}

void PopAnimator::OnEnable() {
  GetObject().SetLocalScale(0.f);
  tween = Tween::Scale(GetObject(), 1.f, kPopSeconds).Ease(Ease::OutBack).RealTime().Protected();
  tween.OnComplete(this, [this] {
    SetEnabled(false);
    onDone();
  });
  onStart();
}

void PopAnimator::OnDisable() {
  tween.Kill();
  // An animation cut short still leaves the object at full size.
  GetObject().SetLocalScale(1.f);
}

}  // namespace game
