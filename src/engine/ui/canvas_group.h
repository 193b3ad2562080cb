#pragma once

#include "engine/render/drawable.h"

namespace engine::ui {

/// Fades its object and everything under it, and can put their controls out of use. What is faded to nothing takes no
/// touches either, unless it says otherwise.
class CanvasGroup : public DrawScope {
 public:
  explicit CanvasGroup(float alpha = 1.f) : alpha(alpha) {}

  bool interactable = true;   // off: the controls still swallow touches, but do nothing
  bool blocksTouches = true;  // off: touches pass through
  /// Set, its own object takes touches even while it is faded to nothing, though nothing under it does: for a view on
  /// its way in, which must keep touches from what lies below from its very first frame.
  bool catchesTouchesFaded = false;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

 private:
  void Apply(DrawState& state) const override;

  float alpha;
};

/// Clips the pictures and touches of its object and everything under it to its rectangle, taken upright.
class Mask : public DrawScope {
 private:
  void OnCreate() override;
  void Apply(DrawState& state) const override;
};

}  // namespace engine::ui
