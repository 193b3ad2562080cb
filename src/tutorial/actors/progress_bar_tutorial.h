#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine::ui {
class Slider;
}

namespace game {

/// The row of milestones across the top of the tutorial: a point lights up as each lesson is learnt, and the segment
/// that leads to it fills. The steps set the number of reached points and ask for an update.
class ProgressBarTutorial : public Component {
 public:
  /// One milestone of the bar.
  struct ProgressPoint {
    Ref<Object> enable;      // shown once it is reached
    Ref<Object> disable;     // shown until then
    Ref<ui::Slider> slider;  // the segment that leads to it; optional

    void Open(bool isOpen) const;
    void SetProgress(bool isOpen) const;
    void Run() const;
  };

  static constexpr float kFillSeconds = 0.4f;
  static constexpr float kRunSeconds = 0.7f;

  std::vector<ProgressPoint> progressPoints;
  int curProgress = 1;

  void UpdateProgress() const;
  /// Fills that point's segment from empty.
  void AnimProgress(int index) const;
  /// Fills it at once.
  void SetAnimProgress(int index) const;
  void SetProgress(int value) { curProgress = value; }

 private:
  const ProgressPoint* At(int index) const;
};

}  // namespace game
