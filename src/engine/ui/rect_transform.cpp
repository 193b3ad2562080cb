/*
 * Works out where a rectangle stands from its anchors, pivot, anchored position and size delta,
 * and keeps that in step with the object's own position. A setter goes through Sync to take in
 * what was done to the object, changes its field, then calls Apply, which writes the position and
 * hands a changed local rectangle to the children through Follow. `frame`, `localPosition` and
 * `localRect` remember the last placement, and comparing with them ends the work where nothing has
 * changed.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/space.h"

namespace engine::ui {

Parts Parts::Of(const Object& object) {
  // Components are never taken off an object, so their number tells whether what a rectangle remembers still holds.
  // The layout asks this of every object in every frame: a plain search, since what an object holds is alive.
  RectTransform* rect = nullptr;
  for (const auto& component : object.Components()) {
    rect = dynamic_cast<RectTransform*>(component.get());
    if (rect) break;
  }
  const std::size_t count = object.Components().size();
  // The remembered count starts at 0 and a rectangle is itself a component, so the first call
  // always searches.
  if (rect && rect->partsComponentCount == count) return rect->parts;

  const Parts parts{.rect = rect,
                    .canvas = object.Get<Canvas>().Get(),
                    .group = object.Get<CanvasGroup>().Get(),
                    .mask = object.Get<Mask>().Get(),
                    .graphic = object.Get<Graphic>().Get(),
                    .layout = object.Get<LayoutGroup>().Get(),
                    .element = object.Get<LayoutElement>().Get(),
                    .fitter = object.Get<ContentSizeFitter>().Get(),
                    .handlesPointer = static_cast<bool>(object.Get<PointerHandler>())};
  if (rect) {
    rect->parts = parts;
    rect->partsComponentCount = count;
  }
  return parts;
}

RectTransform& RectOf(Object& object) {
  const auto rect = object.Get<RectTransform>();
  // The pivot already is the centre; the Sync and Apply in this call place the new rectangle at
  // once.
  return rect ? *rect : object.Add<RectTransform>().SetPivot(Anchor::Center);
}

RectTransform& AddRect(Object& parent, std::string name) { return RectOf(parent.AddChild(std::move(name))); }

RectTransform& RectTransform::At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(size).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::CenterAt(Vec2 anchor, Vec2 offset, Vec2 size) {
  // At leaves the pivot on the anchor. Changing it afterwards keeps the anchored position, so the
  // centre lands where that point was.
  return At(anchor, offset, size).SetPivot(Anchor::Center);
}

RectTransform& RectTransform::Stretch(Insets margins) {
  return SetAnchors(Anchor::BottomLeft, Anchor::TopRight)
      .SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

RectTransform& RectTransform::AlongTop(float height, float inset, float sides) {
  // The negative width counts once the anchors span the parent: 400 wide with `sides` 10 gives
  // 380.
  return At(Anchor::Top, {0.f, -inset}, {-2.f * sides, height}).SetAnchors(Anchor::TopLeft, Anchor::TopRight);
}

RectTransform& RectTransform::AlongBottom(float height, float inset, float sides) {
  return At(Anchor::Bottom, {0.f, inset}, {-2.f * sides, height}).SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
}

RectTransform& RectTransform::AlongLeft(float width, float inset, float sides) {
  return At(Anchor::Left, {inset, 0.f}, {width, -2.f * sides}).SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
}

RectTransform& RectTransform::AlongRight(float width, float inset, float sides) {
  return At(Anchor::Right, {-inset, 0.f}, {width, -2.f * sides}).SetAnchors(Anchor::BottomRight, Anchor::TopRight);
}

RectTransform& RectTransform::PivotAt(Vec2 value) {
  // Read first, since both depend on the pivot. At width 100, pivot 0.5 and position 0 they are
  // -50 and 50; pivot 0 then makes the position -50.
  const Vec2 min = OffsetMin(), max = OffsetMax();
  return SetPivot(value).SetOffsets(min, max);
}

RectTransform& RectTransform::Hidden() {
  GetObject().SetActive(false);
  return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Takes in a move of the object while the old anchors still hold, since it is measured from
  // their point.
  Sync();
  anchorMin = min;
  anchorMax = max;
  Apply();
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
  Sync();
  pivot = value;
  Apply();
  return *this;
}

Vec2 RectTransform::AnchoredPosition() {
  Sync();
  return anchoredPosition;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
  Sync();
  anchoredPosition = value;
  Apply();
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
  Sync();
  sizeDelta = value;
  Apply();
  return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot);
}

Vec2 RectTransform::Size() {
  Sync();
  return frame.Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::Bounds() {
  // Taken first, as it may sync and so move the object, which changes the matrix.
  const Rect local = LocalRect();
  return GetObject().WorldMatrix().Bounds(local);
}

Rect RectTransform::ScreenRect() {
  const Rect bounds = Bounds();
  return {ToScreen(bounds.min), ToScreen(bounds.max)};
}

bool RectTransform::Contains(Vec2 point) {
  const Rect local = LocalRect();
  return GetObject().WorldMatrix().Determinant() != 0.f && local.Contains(GetObject().ToLocal(point));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
  Sync();
  return GetObject().ToLocal(FromScreen(screenPoint));
}

void RectTransform::RebuildLayout() { Layout::Update(GetObject(), true); }

Rect RectTransform::ParentFrame() const {
  const auto parent = GetObject().Parent();
  const auto parentRect = parent ? parent->Get<RectTransform>() : nullptr;
  return parentRect ? parentRect->LocalRect() : ScreenBounds();
}

/// Catches up with what was done to the object since: a move wins over the anchored position, and under a new parent
/// the anchored position is kept unless the object was also moved.
void RectTransform::Sync() {
  const Vec2 now = GetObject().LocalPosition();
  const bool moved = now != localPosition;
  const auto parent = GetObject().Parent();
  // Without a parent, `placedUnder` matches from the start, so `placed` is what reveals a first
  // placement.
  const bool reparented = !std::exchange(placed, true) || parent != placedUnder;
  if (!moved && !reparented) return;

  localPosition = now;
  if (reparented) {
    placedUnder = parent;
    frame = ParentFrame();
  }
  // Needs the new frame, which the anchor point is read from. With that point at 200, an object
  // moved to 230 gets 30. A mere move needs no Apply: the size stays and the object is already
  // there.
  if (moved) anchoredPosition = now - AnchorPoint();
  if (reparented) Apply();
}

void RectTransform::Follow(const Rect& parentFrame) {
  // Turns a pending move into an anchored position before the old frame is replaced.
  Sync();
  if (std::exchange(frame, parentFrame) != parentFrame) Apply();
}

void RectTransform::Apply() {
  Object& object = GetObject();
  // Set before LocalRect, which syncs again: with the positions matching, that Sync finds no move
  // and returns.
  localPosition = AnchorPoint() + anchoredPosition;
  if (Vec2(object.LocalPosition()) != localPosition) object.SetLocalPosition(localPosition);

  const Rect area = LocalRect();
  // The local rectangle lies around the pivot, so a mere move leaves it the same, and neither the
  // layout nor the children have work to do.
  if (std::exchange(localRect, area) == area) return;
  MarkLayoutDirty();
  for (const Object* child : object.Children()) {
    if (const auto rect = child->Get<RectTransform>()) rect->Follow(area);
  }
}

}  // namespace engine::ui
