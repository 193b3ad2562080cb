/*
 * Keeps a value within a range and shows its share of that range through the fill and the handle.
 * SetValue clamps, redraws through Show and then notifies. The grip sits on the slider's own
 * object and maps the finger's place along the handle's parent to a value, on the press as well as
 * on the drag.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine::ui {

/// Lets the finger set the value. Added with the handle.
class Slider::Grip : public Selectable {
 public:
  explicit Grip(Slider& slider) : slider(slider) {}

 private:
  bool TakesDrag(const PointerEvent& event) override { return event.pressed.Get() == &GetObject(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override {
    if (!IsUsable() || !slider.handle) return;
    const Rect track = RectOf(*slider.handle->GetObject().Parent()).Bounds();
    slider.SetValue(Lerp(slider.minValue, slider.maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
  }

  Slider& slider;  // on the same object
};

Slider& Slider::SetFill(RectTransform& value) {
  fill = value;
  Show();
  return *this;
}

Slider& Slider::SetHandle(RectTransform& value) {
  if (!GetObject().Get<Grip>()) GetObject().Add<Grip>(*this);
  handle = value;
  Show();
  return *this;
}

Slider& Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  // Clamps the present value into the new range and redraws, without an event: a value of 0
  // becomes 2 under a range of 2 to 10.
  SetValue(value, false);
  return *this;
}

void Slider::SetValue(float newValue, bool notify) {
  // std::clamp would let NaN through, as all its comparisons are false, so NaN becomes the
  // minimum.
  const float before = std::exchange(value, std::isnan(newValue) ? minValue : std::clamp(newValue, minValue, maxValue));
  Show();
  if (notify && value != before) onValueChanged(value);
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
  if (!fill) return;
  if (const auto image = fill->GetObject().Get<Image>(); image && image->IsFilled()) {
    image->SetFillAmount(share);
  } else {
    fill->SetAnchors(Anchor::BottomLeft, {share, 1.f});
  }
}

}  // namespace engine::ui
