#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// A window onto a longer rectangle, which follows the finger along one axis, glides on and springs back from its ends.
/// It runs on real time.
///
///     auto& view = AddRect(panel, "Shop").Stretch(48).Add<ScrollView>();
///     view.Content().Add<GridLayout>(Vec2(280, 300), Vec2(16), 3).FitHeight();
class ScrollView : public PointerHandler {
 public:
  explicit ScrollView(Axis axis = kVertical) : axis(axis) {}

  Event<> onBeginDrag;  // also for a turn of the mouse wheel
  Event<> onScrolled;

  /// The child "Content", made with the mask on first use. It spans the view across the axis and hangs from its top,
  /// or left, edge; give it its length with SetHeight, SetWidth or a fitter.
  RectTransform& Content();

  /// How far the content's top, or left, edge is beyond the view's.
  float Offset();
  float MaxOffset();
  /// These stay within the ends, and stop any glide or earlier scroll.
  void SetOffset(float value);
  void ScrollTo(float offset, float seconds, Ease ease = Ease::Linear, Callback<> onDone = {});
  /// The offset that puts a descendant of the content in the middle of the view.
  float OffsetToCenter(const Object& target);

  bool IsDragging() const { return dragPointer != kNoPointer; }

 protected:
  void OnCreate() override { Content(); }
  void OnUpdate() override;
  void OnDisable() override;
  /// Called whenever the offset has changed.
  virtual void OnMoved() {}

 private:
  static constexpr int kNoPointer = std::numeric_limits<int>::min();

  /// A scroll that was asked for.
  struct Journey {
    float from = 0.f;
    float to = 0.f;
    float seconds = 0.f;  // 0: none is under way
    float elapsed = 0.f;
    Ease ease = Ease::Linear;
    Callback<> onDone;
  };

  bool TakesDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragPointer = kNoPointer; }
  bool OnWheel(float notches) override;

  float AlongAxis(Vec2 point) const;
  float Clamped(float offset) { return std::clamp(offset, 0.f, MaxOffset()); }
  void Move(float offset);
  void Travel(float seconds);
  void Glide(float seconds);

  Axis axis;
  Ref<RectTransform> content;
  Journey journey;
  float velocity = 0.f;
  float lastOffset = 0.f;
  int dragPointer = kNoPointer;
  float dragOrigin = 0.f;  // the offset, less the finger's place along the axis
};

}  // namespace engine::ui
