/*
 * Keeps the places before and after the last step and shows the object between them. Integrate
 * makes the step, Place writes the blend to the object, and `placedAt` records the result.
 * Position, SetPosition, MovePosition and Integrate first compare the object with it, to take over
 * a move made by other code.
 */
#include "engine/physics/body.h"

#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

// A smaller change of position is a correction, such as a clamp to the bounds, and keeps the motion smooth.
constexpr float kTeleportDistance = 0.5f;

}  // namespace

void Body::OnEnable() {
  Teleport(GetObject().Position2D());
  Physics::Add(*this);
}

void Body::OnDisable() {
  request.reset();
  Physics::Remove(*this);
}

Vec2 Body::Position() {
  FollowObject();
  return current;
}

void Body::SetPosition(Vec2 value) {
  FollowObject();
  if (value == current) return;
  if (!IsLive() || Distance(value, current) > kTeleportDistance) previous = value;
  current = value;
  Place(placedShare);
}

void Body::MovePosition(Vec2 value) {
  FollowObject();
  if (IsLive()) request = value;
}

void Body::FollowObject() {
  if (const Vec2 actual = GetObject().Position2D(); actual != placedAt) Teleport(actual);
}

void Body::Teleport(Vec2 value) {
  previous = current = placedAt = value;
  request.reset();
}

void Body::Place(float share) {
  placedShare = share;
  const Vec2 wanted = share == 1.f ? current : Lerp(previous, current, share);
  if (wanted == placedAt) return;
  GetObject().SetPosition(wanted);
  // Read back rather than copied from `wanted`, because FollowObject compares exactly and would
  // take a rounding difference for a move.
  placedAt = GetObject().Position2D();
}

void Body::Integrate() {
  FollowObject();
  previous = current;
  velocity.y += kGravity * gravityScale * Time::kPhysicsStep;
  // A request replaces the velocity's move for this step only, as the exchange empties it; gravity
  // has still changed the velocity.
  current = std::exchange(request, std::nullopt).value_or(current + velocity * Time::kPhysicsStep);
  if (angularVelocity != 0.f) {
    GetObject().SetLocalRotation(GetObject().LocalRotation() + angularVelocity * Time::kPhysicsStep);
  }
  Place(1.f);
}

}  // namespace engine
