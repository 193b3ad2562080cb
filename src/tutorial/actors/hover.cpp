/*
 * Scales the object in when it is enabled, then follows the target in the late update, after
 * ordinary updates have moved it.
 */
#include "tutorial/actors/hover.h"

namespace game {

void Hover::OnEnable() {
  shownAt = Time::Now(Clock::Real);
  GetObject().SetLocalScale(0.f);
  Tween::Scale(GetObject(), 1.f, 0.35f).Ease(Ease::OutBack).RealTime();
}

void Hover::OnLateUpdate() {
  if (target) {
    const Vec2 scale = target->WorldScale();
    // The gap grows with the target: at scale 2 the offset doubles.
    GetObject().SetPosition(target->Position2D() + offset * scale.y);
  }
  if (lifeSeconds > 0.f && Time::Now(Clock::Real) - shownAt >= lifeSeconds) GetObject().SetActive(false);
}

}  // namespace game
