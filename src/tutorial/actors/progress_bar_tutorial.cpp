/*
 * Lights the milestones below curProgress and sets their slider segments to full, the rest to
 * empty. UpdateProgress redraws the whole row from that count and stops running fills, so a caller
 * that wants a segment filled ahead of its milestone calls AnimProgress or SetAnimProgress after
 * it. Absent sliders and indexes outside the row are ignored.
 */
#include "tutorial/actors/progress_bar_tutorial.h"

#include "engine/ui/slider.h"

namespace game {
namespace {

Tween FillFromEmpty(ui::Slider& slider, float seconds) {
  slider.SetValue(0.f);
  return Tween::Value(slider, 0.f, 1.f, seconds, [&slider](float value) { slider.SetValue(value); }).RealTime();
}

}  // namespace

void ProgressBarTutorial::ProgressPoint::Open(bool isOpen) const {
  if (enable) enable->SetActive(isOpen);
  if (disable) disable->SetActive(!isOpen);
}

void ProgressBarTutorial::ProgressPoint::SetProgress(bool isOpen) const {
  if (slider) slider->SetValue(isOpen ? 1.f : 0.f);
}

void ProgressBarTutorial::ProgressPoint::Run() const {
  if (slider) FillFromEmpty(*slider, kRunSeconds);
}

void ProgressBarTutorial::UpdateProgress() const {
  for (int index = 0; index < static_cast<int>(progressPoints.size()); ++index) {
    const ProgressPoint& point = progressPoints[static_cast<std::size_t>(index)];
    // With curProgress 2, points 0 and 1 are reached; point 2 is not, and its segment goes back to
    // 0.
    const bool reached = index < curProgress;
    point.Open(reached);
    // A fill still running would overwrite the value set on the next line.
    if (point.slider) Tween::KillOf(*point.slider);
    point.SetProgress(reached);
  }
}

void ProgressBarTutorial::AnimProgress(int index) const {
  if (const ProgressPoint* point = At(index); point && point->slider) {
    Tween::KillOf(*point->slider);
    FillFromEmpty(*point->slider, kFillSeconds);
  }
}

void ProgressBarTutorial::SetAnimProgress(int index) const {
  if (const ProgressPoint* point = At(index); point && point->slider) {
    Tween::KillOf(*point->slider);
    point->slider->SetValue(1.f);
  }
}

const ProgressBarTutorial::ProgressPoint* ProgressBarTutorial::At(int index) const {
  if (index < 0 || index >= static_cast<int>(progressPoints.size())) return nullptr;
  return &progressPoints[static_cast<std::size_t>(index)];
}

}  // namespace game
