#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

/// A value between two limits, shown from left to right. As a progress bar it takes no touches; the player can move it
/// once it has a handle.
class Slider : public Element {
 public:
  Event<float> onValueChanged;

  /// The fill covers the value's share of its parent. A filled image is cut; any other rectangle is resized.
  Slider& SetFill(RectTransform& value);
  /// The handle travels across its parent.
  Slider& SetHandle(RectTransform& value);
  Slider& SetRange(float min, float max);

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  float Value() const { return value; }
  /// Kept within the limits.
  void SetValue(float newValue, bool notify = true);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

 private:
  class Grip;

  void Show();

  float minValue = 0.f;
  float maxValue = 1.f;
  float value = 0.f;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
};

}  // namespace engine::ui
