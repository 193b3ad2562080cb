/*
 * Advances a percent along the spline and puts the object there, in physics steps if it has a body
 * and in frames if not. The wrap and the placing come before any trigger or event, so listeners
 * find the follower already in its new state.
 */
#include "engine/nav/spline_follower.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"

namespace engine {

void SplineFollower::FlipDirection() {
  direction = direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
}

void SplineFollower::OnCreate() { body = GetObject().Get<Body>(); }

void SplineFollower::OnPhysicsStep() {
  if (body) Advance();
}

void SplineFollower::OnUpdate() {
  if (!body) Advance();
}

void SplineFollower::Advance() {
  const Ref<Spline> path = spline;  // a listener may take it away
  if (!path) return;
  const bool isForward = direction == SplineDirection::Forward;
  const float from = percent;
  const float goal = isForward ? 1.f : 0.f;
  // Units become a share of the length: 2 units on a spline of 10 are 0.2. Without length, one
  // step reaches the goal.
  const float step = path->Length() > 0.f ? speed * Time::Delta() / path->Length() : 1.f;
  const float to = std::abs(goal - from) <= step ? goal : MoveTowards(from, goal, step);

  percent = to;
  if (to == goal && wrap == SplineWrap::Loop) percent = 1.f - goal;
  if (to == goal && wrap == SplineWrap::PingPong) FlipDirection();
  Place();

  // A follower resting at its end under Stop comes here each time, and must not report its arrival
  // again.
  if (to == from) return;
  path->Pass(from, to);
  if (to == goal) (isForward ? onEndReached : onBeginningReached)();
}

void SplineFollower::Place() {
  if (!body) return GetObject().SetPosition(Position());
  // A leap, as from one end to the other, must not be drawn as a sweep across the screen.
  constexpr float kLongestStep = 2.f;
  const Vec2 place = Position();
  Distance(place, body->Position()) > kLongestStep ? body->SetPosition(place) : body->MovePosition(place);
}

}  // namespace engine
