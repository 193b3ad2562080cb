/*
 * Takes a view through showing, visible, hiding and hidden by moving one presence value between 0
 * and 1 and posing the animated parts from it. Show and Hide start a change, OnUpdate advances it
 * and SetVisibility completes it. All of them go through Enter, which records the state, sets the
 * canvas group and poses the parts. Events come after Enter, so a listener sees the new state and
 * may change it again; Show and Hide therefore check the state before they finish early.
 */
#include "engine/ui/view_container.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {
namespace {

CanvasGroup& GroupOf(Object& object) {
  const auto group = object.Get<CanvasGroup>();
  return group ? *group : object.Add<CanvasGroup>();
}

}  // namespace

ViewContainer& ViewContainer::Animate(Object& target, const Transition& transition) {
  parts.push_back({target, transition});
  return *this;
}

void ViewContainer::SetVisibility(Visibility value) {
  if (value == Visibility::IsShowing) return Show();
  if (value == Visibility::IsHiding) return Hide();
  if (value == visibility) return;

  const bool isVisible = value == Visibility::Visible;
  presence = isVisible ? 1.f : 0.f;
  Enter(value);
  if (isVisible) {
    GetObject().SetActive(true);
    onVisible();
  } else {
    onHidden();
    // A listener may have shown it again.
    if (visibility == Visibility::Hidden && deactivateWhenHidden) GetObject().SetActive(false);
  }
}

void ViewContainer::Show() {
  GetObject().SetActive(true);
  // The first activation creates the object's components, and one of them may put the view away.
  if (!GetObject().IsActive()) GetObject().SetActive(true);

  // A show that interrupts a hide goes on from the presence reached so far.
  if (visibility != Visibility::IsHiding) presence = 0.f;
  Enter(Visibility::IsShowing);
  onShow();
  if (visibility == Visibility::IsShowing && parts.empty()) SetVisibility(Visibility::Visible);
}

void ViewContainer::Hide() {
  if (!IsShown()) return;
  Enter(Visibility::IsHiding);
  onHide();
  if (visibility == Visibility::IsHiding && (parts.empty() || !IsLive())) SetVisibility(Visibility::Hidden);
}

void ViewContainer::OnUpdate() {
  const bool showing = visibility == Visibility::IsShowing;
  if (!showing && visibility != Visibility::IsHiding) return;
  const float goal = showing ? 1.f : 0.f;
  const float seconds = showing ? showSeconds : hideSeconds;
  // With 0.3 seconds set, a frame of 0.03 moves presence by 0.1. A duration of zero goes straight
  // to the goal and avoids the division.
  presence = seconds > 0.f ? MoveTowards(presence, goal, Time::RealDelta() / seconds) : goal;
  if (showing ? presence >= goal : presence <= goal) {
    SetVisibility(showing ? Visibility::Visible : Visibility::Hidden);
  } else {
    Pose();
  }
}

void ViewContainer::Enter(Visibility value) {
  visibility = value;
  CanvasGroup& group = GroupOf(GetObject());
  group.interactable = IsShown();
  group.catchesTouchesFaded = IsShown();
  group.SetAlpha(value == Visibility::Hidden ? 0.f : 1.f);
  Pose();
}

void ViewContainer::Pose() {
  // A hidden view waits in its rest pose, so that whoever fills it in finds everything in its place.
  const bool moving = visibility == Visibility::IsShowing || visibility == Visibility::IsHiding;
  for (Part& part : parts) {
    if (!part.target) continue;
    Object& target = *part.target;
    const Transition& transition = part.transition;
    // The scale is noted only if the last pose was at rest, so a half-way scale is not mistaken
    // for the rest scale when a hide interrupts a show.
    if (std::exchange(part.atRest, !moving)) part.restScale = target.LocalScale();

    float away = 0.f;
    if (moving)
      away = IsShown() ? 1.f - Eased(transition.showEase, presence) : Eased(transition.hideEase, 1.f - presence);
    if (transition.scale != 1.f) target.SetLocalScale(part.restScale * Lerp(1.f, transition.scale, away));
    const Vec2 offset = transition.offset * away;
    // Only the change since the last offset is added, so moves made by other code in between are
    // kept. With an offset of 100, away going from 1 to 0.4 moves the part by 40 - 100 = -60.
    target.SetLocalPosition(Vec2(target.LocalPosition()) + offset - std::exchange(part.appliedOffset, offset));
    // Skipped when hidden: away is 0 then, and a part that is the view's own object would get
    // alpha 1 over the 0 that Enter has just set.
    if (transition.alpha != 1.f && visibility != Visibility::Hidden) {
      GroupOf(target).SetAlpha(Lerp(1.f, transition.alpha, away));
    }
  }
}

}  // namespace engine::ui
