/*
 * Moves the content along one axis by finger, by a timed journey or by its own velocity. OnUpdate
 * picks one of them, a drag before a journey and a journey before a glide. During a drag OnDrag
 * does the moving, and the update only measures the speed with which the glide will start. Changes
 * of the offset go through Move, which tells the subclass first and then the listeners of
 * onScrolled.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {
namespace {

// Lengths are reference units, and speeds those a second.
constexpr float kDragThreshold = 20.f;
constexpr float kCatchSpeed = 300.f;  // a finger that lands on a faster glide stops it and presses nothing
constexpr float kRestSpeed = 4.f;
constexpr float kRestDistance = 0.25f;
constexpr float kSpeedKeptPerSecond = 0.06f;
constexpr float kSpeedSmoothingRate = 20.f;  // a second
constexpr float kOverscrollGive = 0.35f;     // how much of the finger's way the content follows beyond an end
constexpr float kSpringSeconds = 0.1f;
constexpr float kWheelNotch = 180.f;
constexpr float kWheelSeconds = 0.15f;

}  // namespace

RectTransform& ScrollView::Content() {
  if (content) return *content;
  GetRect();
  GetObject().Add<Mask>();
  content = AddRect(GetObject(), "Content");
  return axis == kVertical ? content->AlongTop(0.f) : content->AlongLeft(0.f);
}

float ScrollView::Offset() { return AlongAxis(Content().AnchoredPosition()); }
float ScrollView::MaxOffset() { return std::max(Content().Size()[axis] - GetRect().Size()[axis], 0.f); }

void ScrollView::SetOffset(float value) {
  journey = {};
  velocity = 0.f;
  Move(Clamped(value));
}

void ScrollView::ScrollTo(float offset, float seconds, Ease ease, Callback<> onDone) {
  if (seconds > 0.f) {
    velocity = 0.f;
    journey = {.from = Offset(), .to = offset, .seconds = seconds, .ease = ease, .onDone = std::move(onDone)};
  } else {
    SetOffset(offset);
    onDone();
  }
}

float ScrollView::OffsetToCenter(const Object& target) {
  const Vec2 place = Content().GetObject().ToLocal(target.Position2D());
  return Clamped(-AlongAxis(place) - GetRect().Size()[axis] / 2.f);
}

void ScrollView::OnUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0.f) return;
  if (IsDragging()) {
    // The weight follows the frame time: at 1/60 s a third of the newly measured speed is taken,
    // and from 0.05 s on all of it.
    velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Clamp01(seconds * kSpeedSmoothingRate));
  } else if (journey.seconds > 0.f) {
    Travel(seconds);
  } else {
    Glide(seconds);
  }
  lastOffset = Offset();
}

void ScrollView::OnDisable() {
  dragPointer = kNoPointer;
  velocity = 0.f;
}

bool ScrollView::TakesDrag(const PointerEvent& event) {
  if (IsDragging() || MaxOffset() <= 0.f) return false;
  return std::abs(velocity) > kCatchSpeed || std::abs(AlongAxis(event.position - event.pressPosition)) > kDragThreshold;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const float offset = Offset();
  // Undoes the give that OnDrag applies beyond an end, so that content caught there does not jump:
  // an offset of -35 stands for -100 of the finger's way, which OnDrag turns back into -35.
  const float unstretched = Clamped(offset) + (offset - Clamped(offset)) / kOverscrollGive;
  dragOrigin = unstretched - AlongAxis(GetObject().ToLocal(event.position - event.delta));
  dragPointer = event.pointer;
  velocity = 0.f;
  // Whoever waits for a scroll must not wait for ever because the player took over.
  std::exchange(journey, {}).onDone();
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (event.pointer != dragPointer) return;
  const float wanted = dragOrigin + AlongAxis(GetObject().ToLocal(event.position));
  Move(Lerp(Clamped(wanted), wanted, kOverscrollGive));
}

bool ScrollView::OnWheel(float notches) {
  if (IsDragging() || MaxOffset() <= 0.f) return false;
  // Notches that come during a journey count from its goal, so that they add up: two of -1 from
  // offset 0 aim at 360. The journey's onDone passes to the one that replaces it.
  const float from = journey.seconds > 0.f ? journey.to : Offset();
  ScrollTo(Clamped(from - notches * kWheelNotch), kWheelSeconds, Ease::OutQuad, journey.onDone);
  onBeginDrag();
  return true;
}

float ScrollView::AlongAxis(Vec2 point) const { return axis == kVertical ? point.y : -point.x; }

void ScrollView::Move(float offset) {
  if (offset == Offset()) return;
  Content().SetAnchoredPosition(axis == kVertical ? Vec2(0.f, offset) : Vec2(-offset, 0.f));
  OnMoved();
  onScrolled();
}

void ScrollView::Travel(float seconds) {
  journey.elapsed += seconds;
  const float share = Clamp01(journey.elapsed / journey.seconds);
  // ScrollTo stores the goal unclamped; clamping at each step follows a content or view whose
  // length changes on the way.
  Move(Lerp(journey.from, Clamped(journey.to), Eased(journey.ease, share)));
  // The journey is cleared before its callback runs, so that a ScrollTo made in the callback
  // stays.
  if (share == 1.f) std::exchange(journey, {}).onDone();
}

void ScrollView::Glide(float seconds) {
  const float offset = Offset(), end = Clamped(offset);
  if (std::abs(velocity) < kRestSpeed && std::abs(offset - end) < kRestDistance) {
    velocity = 0.f;
    Move(end);
  } else if (offset != end) {
    Move(SmoothDamp(offset, end, velocity, kSpringSeconds, seconds));
  } else {
    // The power makes the loss independent of the frame rate: 1000 units a second become 60 after
    // one second, however many steps it took. A step may pass an end; the next update then takes
    // the spring branch.
    velocity *= std::pow(kSpeedKeptPerSecond, seconds);
    Move(offset + velocity * seconds);
  }
}

}  // namespace engine::ui
