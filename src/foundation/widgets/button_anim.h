#pragma once

#include "engine/ui/button.h"
#include "foundation/prelude.h"

namespace game {

/// Scales a button while a finger is on it. Added by the button's template.
class ButtonAnim : public ui::PointerHandler {
 public:
  Ref<ui::RectTransform> target;  // its own rectangle when empty
  Vec3 originalScale;             // taken from the rectangle when left at zero
  Vec3 scaleFactor{0.2f};         // added while it is pressed
  float duration = 0.2f;
  Ease ease = Ease::Linear;
  Clock clock = Clock::Game;  // a button that is used during a pause needs real time

  void OnPointerDown(const ui::PointerEvent&) override;
  void OnPointerUp(const ui::PointerEvent&) override { ScaleTo(originalScale); }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ScaleTo(const Vec3& scale);

  Ref<ui::RectTransform> btnTrans;
  Ref<ui::Button> btn;
  Tween btnTween;
  bool isAtRest = true;
};

}  // namespace game
