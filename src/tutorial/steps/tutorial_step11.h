#pragma once

#include "tutorial/tutorial_step.h"

namespace game {

class TutorialController;

/// The fish dashes off screen, and the result view opens with the way into the first level.
class TutorialStep11 : public NumberedStep<11> {
 public:
  static constexpr float kGrownScale = 1.7f;
  static constexpr float kStartDelay = 0.7f;

  float timeMove = 0.7f;
  Ref<ui::RectTransform> showPoint, hidePoint;
  Ref<TutorialController> controller;
  Ref<Object> vfxSpeed;

  void Active() override;
};

}  // namespace game
