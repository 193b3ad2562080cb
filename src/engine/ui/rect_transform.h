#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectTransform;

/// Points of a rectangle, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0.f, 1.f}, Top{0.5f, 1.f}, TopRight{1.f, 1.f};
inline constexpr Vec2 Left{0.f, 0.5f}, Center{0.5f, 0.5f}, Right{1.f, 0.5f};
inline constexpr Vec2 BottomLeft{0.f, 0.f}, Bottom{0.5f, 0.f}, BottomRight{1.f, 0.f};
}  // namespace Anchor

/// Distances inward from the four edges. One number stands for all, two for horizontal and vertical.
struct Insets {
  float left, bottom, right, top;

  constexpr Insets(float all = 0.f) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
  constexpr Insets(float left, float bottom, float right, float top)
      : left(left), bottom(bottom), right(right), top(top) {}

  Vec2 Total() const { return {left + right, bottom + top}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// The components of one object that the toolkit's passes care about.
struct Parts {
  static Parts Of(const Object& object);

  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  Graphic* graphic = nullptr;
  LayoutGroup* layout = nullptr;
  LayoutElement* element = nullptr;
  ContentSizeFitter* fitter = nullptr;
  bool handlesPointer = false;
};

/// An object's rectangle, tied by two anchors to its parent's (to a screen-sized one when the parent has none). The
/// object's position is the pivot: moving the object changes the anchored position, and the other way round. It starts
/// as 100 by 100 in the parent's centre. It can stand wherever an Object& is wanted.
///
///     auto& bar = AddRect(panel, "Bar").AlongTop(120);
///     AddRect(bar, "Coin").At(Anchor::Left, {24, 0}, {96, 96}).Add<Image>("ui/coin");
class RectTransform final : public Component {
 public:
  /// `size` large, with its own `anchor` point `offset` away from that point of the parent. The pivot is `anchor`.
  RectTransform& At(Vec2 anchor, Vec2 offset, Vec2 size);
  /// `size` large, with its centre, which is the pivot, `offset` away from the parent's `anchor` point.
  RectTransform& CenterAt(Vec2 anchor, Vec2 offset, Vec2 size);
  RectTransform& Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::Center, offset, size); }
  /// Covers the parent but for the margins.
  RectTransform& Stretch(Insets margins = {});
  /// A band along one edge of the parent, `inset` away from it and `sides` short of both its ends.
  RectTransform& AlongTop(float height, float inset = 0.f, float sides = 0.f);
  RectTransform& AlongBottom(float height, float inset = 0.f, float sides = 0.f);
  RectTransform& AlongLeft(float width, float inset = 0.f, float sides = 0.f);
  RectTransform& AlongRight(float width, float inset = 0.f, float sides = 0.f);
  /// Moves the pivot and leaves the rectangle where it is.
  RectTransform& PivotAt(Vec2 value);
  /// Switches the object off.
  RectTransform& Hidden();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return GetObject().Add<T>(std::forward<Args>(args)...);
  }
  operator Object&() const { return GetObject(); }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  RectTransform& SetPivot(Vec2 value);
  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition();
  RectTransform& SetAnchoredPosition(Vec2 value);
  /// How much larger than the space between the anchors it is: its size, when they coincide.
  Vec2 SizeDelta() const { return sizeDelta; }
  RectTransform& SetSizeDelta(Vec2 value);
  /// The offsets of the bottom left and top right corners from their anchors.
  Vec2 OffsetMin() { return AnchoredPosition() - sizeDelta * pivot; }
  Vec2 OffsetMax() { return OffsetMin() + sizeDelta; }
  RectTransform& SetOffsets(Vec2 min, Vec2 max);
  RectTransform& SetOffsetMin(Vec2 value) { return SetOffsets(value, OffsetMax()); }
  RectTransform& SetOffsetMax(Vec2 value) { return SetOffsets(OffsetMin(), value); }

  Vec2 Size();
  float Width() { return Size().x; }
  float Height() { return Size().y; }
  /// Keeps the anchors.
  RectTransform& SetSize(Vec2 value) { return SetSizeDelta(sizeDelta + value - Size()); }
  RectTransform& SetWidth(float value) { return SetSize({value, Height()}); }
  RectTransform& SetHeight(float value) { return SetSize({Width(), value}); }

  /// The rectangle around the pivot, in the object's own space.
  Rect LocalRect() { return {-Size() * pivot, Size() * (1.f - pivot)}; }
  /// The upright rectangle around it, in interface space and in screen pixels.
  Rect Bounds();
  Rect ScreenRect();
  /// For a point of interface space.
  bool Contains(Vec2 point);
  /// A screen point in the object's own space: the anchored position for a child that is anchored at this pivot.
  Vec2 ScreenToLocal(Vec2 screenPoint);

  /// Has the layout that this takes part in done again before the frame is drawn.
  void MarkLayoutDirty() {
    layoutDirty = true;
    GetObject().MarkForLayout();
  }
  /// Lays out this and everything under it now.
  void RebuildLayout();

 private:
  friend class Layout;
  friend struct Parts;

  Rect ParentFrame() const;
  void Sync();
  void Follow(const Rect& parentFrame);
  void Apply();
  Vec2 AnchorPoint() const { return frame.min + frame.Size() * glm::mix(anchorMin, anchorMax, pivot); }

  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  Vec2 pivot = Anchor::Center;
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.f, 100.f};

  // What the placement was last worked out from, and what came of it.
  Ref<Object> placedUnder;
  bool placed = false;
  Rect frame;
  Rect localRect;
  Vec2 localPosition;

  bool layoutDirty = true;
  std::uint32_t childrenVersion = 0;
  Parts parts;
  std::size_t partsComponentCount = 0;
};

/// The object's rectangle, which is added when it has none.
RectTransform& RectOf(Object& object);
/// A new child with a rectangle.
RectTransform& AddRect(Object& parent, std::string name);

/// A component that lives on a rectangle.
class Element : public Component {
 public:
  RectTransform& GetRect() const { return *(rect ? rect : rect = &RectOf(GetObject())); }

 private:
  mutable RectTransform* rect = nullptr;
};

}  // namespace engine::ui
