#pragma once

#include <limits>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum Axis { kHorizontal, kVertical };

/// Arranges the active children of its object, whose anchors and positions it takes over; their pivots stay. It runs
/// again when a child comes, goes or changes size. After changing a field later, call GetRect().MarkLayoutDirty().
class LayoutGroup : public Element {
 public:
  Insets padding;
  Vec2 alignment = Anchor::Center;  // where the children stand when there is room to spare

  /// The room that the children need, with the padding.
  virtual float PreferredSize(Axis axis) = 0;

 protected:
  /// Valid until the next call on this group.
  const std::vector<RectTransform*>& Members();
  /// Gives a child the stretch from `start`, in this object's space, to `start + size`.
  void Place(RectTransform& child, Axis axis, float start, float size);

 private:
  friend class Layout;

  virtual void Arrange(Axis axis) = 0;
  void OnEnable() override { GetRect().MarkLayoutDirty(); }

  std::vector<RectTransform*> members;
};

/// Children in a line. Each keeps its own size, or its fitter's, unless it is flexible or `fillAcross` is set.
class LinearLayout : public LayoutGroup {
 public:
  float spacing;
  bool fillAcross = false;  // children are as wide as a column, or as high as a row
  // Fitted texts give up what the line lacks, rather than spill out of it; their fitters' `maxSize` along the line is
  // then the line's to set.
  bool shrinkTexts = false;

  LinearLayout& Pad(Insets value) { return padding = value, *this; }
  LinearLayout& Align(Vec2 value) { return alignment = value, *this; }
  LinearLayout& FillAcross() { return fillAcross = true, *this; }
  LinearLayout& ShrinkTexts() { return shrinkTexts = true, *this; }
  /// Adds a fitter that makes the rectangle as long as the line.
  LinearLayout& FitLength();

  float PreferredSize(Axis axis) override;

 protected:
  LinearLayout(Axis direction, float spacing) : spacing(spacing), direction(direction) {}

 private:
  void Arrange(Axis axis) override;
  float LengthOf(RectTransform& child) const;
  bool IsShrinkable(RectTransform& child) const;
  /// The share of their lengths that fitted texts keep on a line of `room`.
  float TextShare(float room, float needed);

  Axis direction;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
 public:
  explicit HorizontalLayout(float spacing = 0.f) : LinearLayout(kHorizontal, spacing) {}
};

/// A column, from top to bottom.
class VerticalLayout : public LinearLayout {
 public:
  explicit VerticalLayout(float spacing = 0.f) : LinearLayout(kVertical, spacing) {}
};

/// Cells of one size, row by row from the top left. The block stands at the top centre unless aligned otherwise.
class GridLayout : public LayoutGroup {
 public:
  /// With no `columns`, as many as fit.
  GridLayout(Vec2 cellSize, Vec2 spacing, int columns = 0) : cellSize(cellSize), spacing(spacing), columns(columns) {
    alignment = Anchor::Top;
  }

  Vec2 cellSize;
  Vec2 spacing;
  int columns;

  GridLayout& Pad(Insets value) { return padding = value, *this; }
  GridLayout& Align(Vec2 value) { return alignment = value, *this; }
  /// Adds a fitter that makes the rectangle as high as the rows.
  GridLayout& FitHeight();

  float PreferredSize(Axis axis) override;

 private:
  void Arrange(Axis axis) override;
  int ColumnCount();
};

/// A child's wishes for the group above it.
class LayoutElement : public Element {
 public:
  explicit LayoutElement(float flexible = 0.f) : flexible(flexible) {}

  /// Above 0, the child's length is its `minSize` and this share of the line's spare room.
  float flexible;
  Vec2 minSize;
  bool ignoreLayout = false;

  LayoutElement& Ignore() { return ignoreLayout = true, *this; }
};

/// Sizes its rectangle to what is on the same object: a layout group, else a text or an image.
class ContentSizeFitter : public Element {
 public:
  /// A group needs the same room either way; the least that a text or image needs is its layout element's `minSize`.
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  explicit ContentSizeFitter(FitMode horizontal = FitMode::Unconstrained, FitMode vertical = FitMode::Unconstrained)
      : modes{horizontal, vertical} {}

  Vec2 maxSize{std::numeric_limits<float>::max()};

  FitMode HorizontalFit() const { return modes[kHorizontal]; }
  FitMode VerticalFit() const { return modes[kVertical]; }
  FitMode Fit(Axis axis) const { return modes[axis]; }
  void SetHorizontalFit(FitMode mode) { SetFit(kHorizontal, mode); }
  void SetVerticalFit(FitMode mode) { SetFit(kVertical, mode); }
  void SetFit(Axis axis, FitMode mode);

 protected:
  void OnEnable() override { GetRect().MarkLayoutDirty(); }

 private:
  FitMode modes[2];
};

/// Makes the object's width, or height, follow its content.
ContentSizeFitter& FitWidth(Object& object);
ContentSizeFitter& FitHeight(Object& object);

/// The layout pass: all widths first, then all heights, and only where something has changed.
class Layout {
 public:
  /// Under an object without a rectangle, things are placed in the screen: after a change of its size, every branch
  /// is looked at again.
  static void Update(Object& root, bool everything = false, bool isNewScreen = false);
  /// The size that a rectangle will have along `axis` unless a group imposes another.
  static float Measure(RectTransform& rect, Axis axis);

 private:
  static bool FindDirty(Object& object, const Rect& frame, bool everything, bool visitAll);
  static void Arrange(Object& object, Axis axis);
};

}  // namespace engine::ui
