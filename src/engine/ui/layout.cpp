/*
 * Sizes and places rectangles in groups, working only on branches marked as changed.
 * Layout::Update first has FindDirty carry changes up from the children, then runs Arrange over
 * the tree twice, widths before heights. In each pass an object is fitted to its content before
 * its group places the children, and only then are the children visited. Measuring runs the other
 * way: a fitted group asks its members for their sizes, which may be groups themselves.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/graphic.h"
#include "engine/ui/space.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

using FitMode = ContentSizeFitter::FitMode;

bool IsOn(const Component* component) { return component && component->IsEnabled(); }
// True also guarantees that the fitter exists, which lets Measure use it without a check.
bool IsFitted(const Parts& parts, Axis axis) {
  return IsOn(parts.fitter) && parts.fitter->Fit(axis) != FitMode::Unconstrained;
}

float FlexibilityOf(RectTransform& child) {
  const auto* element = Parts::Of(child).element;
  return IsOn(element) ? element->flexible : 0.f;
}

/// The length of `count` things in a line, beyond their own lengths.
float Gaps(std::size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0.f; }

// Reuses a fitter that is already there, so fitting one axis leaves the other axis's mode alone.
ContentSizeFitter& FitAlong(Object& object, Axis axis) {
  const auto found = object.Get<ContentSizeFitter>();
  auto& fitter = found ? *found : object.Add<ContentSizeFitter>();
  fitter.SetFit(axis, FitMode::PreferredSize);
  return fitter;
}

}  // namespace

// Refills and returns the same vector at each call, so a loop over it must not call this again on
// the same group.
const std::vector<RectTransform*>& LayoutGroup::Members() {
  members.clear();
  for (const Object* child : GetObject().Children()) {
    if (!child->IsActive()) continue;
    const Parts parts = Parts::Of(*child);
    if (parts.rect && !(IsOn(parts.element) && parts.element->ignoreLayout)) members.push_back(parts.rect);
  }
  return members;
}

// `start` is the child's low edge on the axis: left, or bottom as y grows upwards. With the area's
// top at 50, a child 20 high starting at 30 with its pivot halfway gets 30 + 10 - 50 = -10, ten
// below the top. The other axis keeps its numbers until its own pass.
void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
  const Rect area = GetRect().LocalRect();
  const Vec2 topLeft{area.min.x, area.max.y};
  Vec2 newSize = child.Size();
  newSize[axis] = size;
  Vec2 position = child.AnchoredPosition();
  position[axis] = start + size * child.Pivot()[axis] - topLeft[axis];
  // Both anchors sit on one point, so the size delta is the whole size.
  child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetSizeDelta(newSize).SetAnchoredPosition(position);
}

LinearLayout& LinearLayout::FitLength() {
  FitAlong(GetObject(), direction);
  return *this;
}

// A flexible child counts with its minimum only; Arrange adds its share of the spare room later.
float LinearLayout::LengthOf(RectTransform& child) const {
  return FlexibilityOf(child) > 0.f ? Parts::Of(child).element->minSize[direction] : Layout::Measure(child, direction);
}

// Only a text that is fitted along the line can give way, as its fitter's maximum is what holds it
// to the shorter length.
bool LinearLayout::IsShrinkable(RectTransform& child) const {
  const Parts parts = Parts::Of(child);
  return FlexibilityOf(child) <= 0.f && !IsOn(parts.layout) && IsFitted(parts, direction) &&
         dynamic_cast<Text*>(parts.graphic);
}

float LinearLayout::TextShare(float room, float needed) {
  if (!shrinkTexts || needed <= room) return 1.f;
  float texts = 0.f;
  for (RectTransform* child : Members()) texts += IsShrinkable(*child) ? LengthOf(*child) : 0.f;
  // If 130 is needed in a room of 100 and texts take 60 of it, they keep (60 - 30) / 60, or half.
  // The share stops at 0 when the texts alone can't make up the shortage, and is 1 when there are
  // none.
  return texts > 0.f ? std::max(texts - (needed - room), 0.f) / texts : 1.f;
}

// Along the line the lengths and gaps add up; across it the largest member decides.
float LinearLayout::PreferredSize(Axis axis) {
  const auto& children = Members();
  float size = axis == direction ? Gaps(children.size(), spacing) : 0.f;
  for (RectTransform* child : children) {
    size = axis == direction ? size + LengthOf(*child) : std::max(size, Layout::Measure(*child, axis));
  }
  return size + padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis) {
  const Rect area = padding.Shrink(GetRect().LocalRect());
  const float room = area.Size()[axis];
  if (axis != direction) {
    for (RectTransform* child : Members()) {
      const float size = fillAcross ? room : Layout::Measure(*child, axis);
      Place(*child, axis, area.min[axis] + (room - size) * alignment[axis], size);
    }
    return;
  }

  if (shrinkTexts) {
    // Each arrangement starts from what the texts would take.
    for (RectTransform* child : Members()) {
      if (IsShrinkable(*child)) Parts::Of(*child).fitter->maxSize[axis] = std::numeric_limits<float>::max();
    }
  }
  const float needed = PreferredSize(axis) - padding.Total()[axis];
  const float textShare = TextShare(room, needed);
  // Fetched again here because PreferredSize and TextShare have both refilled the vector.
  const auto& children = Members();
  float flexibility = 0.f;
  float given = 0.f;  // by the texts
  for (RectTransform* child : children) {
    flexibility += FlexibilityOf(*child);
    if (textShare < 1.f && IsShrinkable(*child)) given += LengthOf(*child) * (1.f - textShare);
  }
  // A spare 100 between flexibilities 1 and 3 makes a share of 25, so they grow by 25 and 75.
  // Members that need more than the room leave a share of 0.
  const float share = flexibility > 0.f ? std::max(room - needed, 0.f) / flexibility : 0.f;
  const float length = needed - given + share * flexibility;
  // Alignment divides what is left over; once flexible members have taken the spare room there is
  // nothing left to divide.
  const float low = area.min[axis] + (room - length) * alignment[axis];

  float used = 0.f;
  for (RectTransform* child : children) {
    const bool shrinks = textShare < 1.f && IsShrinkable(*child);
    // Measured before the new maximum is set below, or the text would be shortened twice.
    const float size = LengthOf(*child) * (shrinks ? textShare : 1.f) + share * FlexibilityOf(*child);
    // Its fitter keeps it at that length.
    if (shrinks) Parts::Of(*child).fitter->maxSize[axis] = size;
    // A vertical line is filled from its top down, so the first member gets the highest place.
    Place(*child, axis, axis == kHorizontal ? low + used : low + length - used - size, size);
    used += size + spacing;
  }
}

GridLayout& GridLayout::FitHeight() {
  FitAlong(GetObject(), kVertical);
  return *this;
}

int GridLayout::ColumnCount() {
  constexpr float kRoundingSlack = 0.01f;
  // The last column needs no gap after it, so one spacing is added to the room: a width of 320
  // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from turning
  // that into 2.
  const float room = GetRect().Width() - padding.Total().x + spacing.x + kRoundingSlack;
  // At least one column, even in a narrow rectangle, since callers divide by the count.
  return columns > 0 ? columns : std::max(static_cast<int>(room / (cellSize.x + spacing.x)), 1);
}

float GridLayout::PreferredSize(Axis axis) {
  const std::size_t count = Members().size();
  const auto across = static_cast<std::size_t>(ColumnCount());
  // Seven members at three across make three columns and (7 + 2) / 3 = 3 rows; two members make
  // only two columns. An empty grid has no cells and takes just its padding.
  const std::size_t cells = axis == kHorizontal ? std::min(count, across) : (count + across - 1) / across;
  return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, spacing[axis]) + padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
  const Rect area = padding.Shrink(GetRect().LocalRect());
  const float length = PreferredSize(axis) - padding.Total()[axis];
  const float low = area.min[axis] + (area.Size()[axis] - length) * alignment[axis];
  const int across = ColumnCount();
  int index = 0;
  for (RectTransform* child : Members()) {
    // At three across, the fifth member has index 4 and lands in column 1, row 1, counting from 0.
    const int cell = axis == kHorizontal ? index % across : index / across;
    const float used = static_cast<float>(cell) * (cellSize[axis] + spacing[axis]);
    Place(*child, axis, axis == kHorizontal ? low + used : low + length - used - cellSize.y, cellSize[axis]);
    ++index;
  }
}

void ContentSizeFitter::SetFit(Axis axis, FitMode mode) {
  // Setting the same mode again causes no new layout.
  if (std::exchange(modes[axis], mode) != mode) GetRect().MarkLayoutDirty();
}

ContentSizeFitter& FitWidth(Object& object) { return FitAlong(object, kHorizontal); }
ContentSizeFitter& FitHeight(Object& object) { return FitAlong(object, kVertical); }

void Layout::Update(Object& root, bool everything, bool isNewScreen) {
  if (!FindDirty(root, RectOf(root).ParentFrame(), everything, everything || isNewScreen)) return;
  // Widths come first because heights can depend on them, as a grid's rows do through its column
  // count.
  Arrange(root, kHorizontal);
  Arrange(root, kVertical);
}

float Layout::Measure(RectTransform& rect, Axis axis) {
  const Parts parts = Parts::Of(rect);
  // Without a fitter on this axis, the size is whatever it already has.
  if (!IsFitted(parts, axis)) return rect.Size()[axis];

  float size = 0.f;
  // An enabled group outranks the object's own graphic, which counts only in the preferred-size
  // mode.
  if (IsOn(parts.layout)) {
    size = parts.layout->PreferredSize(axis);
  } else if (parts.graphic && parts.fitter->Fit(axis) == FitMode::PreferredSize) {
    size = axis == kHorizontal ? parts.graphic->PreferredWidth() : parts.graphic->PreferredHeight();
  }
  if (IsOn(parts.element)) size = std::max(size, parts.element->minSize[axis]);
  // The maximum is applied last, so it beats a larger minimum: 80 capped at 50 gives 50.
  return std::min(size, parts.fitter->maxSize[axis]);
}

/// Brings every rectangle up to date with its parent, and hands changes up to the groups that they affect. A branch
/// in which nothing has changed is passed by: its rectangles catch up with their objects when read, and a parent that
/// changes its size hands its new frame down at once.
bool Layout::FindDirty(Object& object, const Rect& frame, bool everything, bool visitAll) {
  const Parts parts = Parts::Of(object);
  RectTransform* rect = parts.rect;
  if (rect) rect->Follow(frame);
  // Children are placed against this frame, so the rectangle must have followed its own parent
  // first. An object without a rectangle passes on the screen's bounds.
  const Rect childFrame = rect ? rect->localRect : ScreenBounds();

  bool anyDirty = false;
  bool membersChanged = false;
  for (Object* child : object.Children()) {
    if (!child->IsActive() || !(visitAll || child->NeedsLayout())) continue;
    if (!FindDirty(*child, childFrame, everything, visitAll)) continue;
    anyDirty = true;
    const auto childRect = child->Get<RectTransform>();
    // Only a child that is itself dirty can affect its group; a change deeper down just keeps the
    // path to it marked.
    membersChanged |= childRect && childRect->layoutDirty;
  }
  if (rect) {
    // Catches changes to the list of children that no child's own mark would show.
    membersChanged |= std::exchange(rect->childrenVersion, object.ChildrenVersion()) != object.ChildrenVersion();
    // Without a group, a child's change stops here and does not dirty this rectangle.
    rect->layoutDirty |= everything || (parts.layout && membersChanged);
    anyDirty |= rect->layoutDirty;
  }
  // Left marked only where the arrangement below must go.
  object.SetNeedsLayout(anyDirty);
  return anyDirty;
}

void Layout::Arrange(Object& object, Axis axis) {
  const Parts parts = Parts::Of(object);
  if (parts.rect && parts.rect->layoutDirty) {
    if (IsFitted(parts, axis)) {
      // The other axis keeps its current size.
      Vec2 size = parts.rect->Size();
      size[axis] = Measure(*parts.rect, axis);
      parts.rect->SetSize(size);
    }
    if (IsOn(parts.layout)) parts.layout->Arrange(axis);
    // The mark has to outlast the horizontal pass, or the vertical one would skip this rectangle.
    if (axis == kVertical) parts.rect->layoutDirty = false;
  }
  for (Object* child : object.Children()) {
    if (child->IsActive() && child->NeedsLayout()) Arrange(*child, axis);
  }
  // Cleared after the children, and only in the last pass, since both passes find their way by it.
  if (axis == kVertical) object.SetNeedsLayout(false);
}

}  // namespace engine::ui
