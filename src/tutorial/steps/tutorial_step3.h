#pragma once

#include <vector>

#include "tutorial/tutorial_step.h"

namespace game {

class DragHint;
class ProgressBarTutorial;

/// The first swim: rings show one at a time, and the player steers the fish through each, with a hand showing how
/// to drag the joystick until the player touches it.
class TutorialStep3 : public NumberedStep<3> {
 public:
  Ref<DragHint> uiAnimator, uiAnimatorRight;  // for the left and for the right hand
  Ref<ui::RectTransform> showPoint, secondShowPoint;
  std::vector<Ref<ui::RectTransform>> swimPointPos;
  std::vector<Ref<Object>> swimPointDisplay;
  int idxSwim = -1;
  Ref<Object> cam1, camZoom;
  Ref<ProgressBarTutorial> progress;

  void Active() override;
  void NextSwim();
  /// Bound to the joystick's press (hide) and release (show).
  void ShowHand(bool isShow);

 private:
  static constexpr float kStartDelay = 0.7f;
  static constexpr float kReturnDelay = 0.3f;
  static constexpr float kReturnSeconds = 0.6f;

  void StartSwim();
  void ShowSavedSideHint() const;
  bool isSwimDone = false;
};

}  // namespace game
