#include "engine/nav/flock_group.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"

namespace engine {
namespace {

// How the urges weigh against that for the destination, which is 1.
constexpr float kSeparationWeight = 2.2f;
constexpr float kCohesionWeight = 1.5f;
constexpr float kAlignmentWeight = 3.f;

constexpr float kLeaderWeight = 3.f;
constexpr float kTurnRate = 3.f;      // the share of the way to the wanted velocity that is made up in a second
constexpr float kTopSpeed = 1.25f;    // times the cruising speed
constexpr float kFlatness = 1.5f;     // swimmers are long and low, so they keep less distance upwards than sideways
constexpr float kArrivalRange = 2.f;  // times the group's radius

}  // namespace

void FlockGroup::OnPhysicsStep() {
  Gather();
  for (const Member& member : members) Steer(member);
}

void FlockGroup::Gather() {
  members.clear();
  middle = heading = {};
  float weights = 0.f;
  for (const Ref<NavAgent>& agent : Agents) {
    if (!agent) continue;
    if (!agent->IsSteered()) {
      agent->velocity = {};
      continue;
    }
    const Member& member = members.emplace_back(Member{agent.Get(), agent->body->Position(), agent->velocity});
    const float weight = agent == Leader ? kLeaderWeight : 1.f;
    middle += member.position * weight;
    heading += member.velocity * weight;
    weights += weight;
  }
  if (weights > 0.f) middle /= weights;
  heading = Normalized(heading);
}

Vec2 FlockGroup::Separation(const Member& member) const {
  const float spacing = member.agent->spacing;
  Vec2 push;
  for (const Member& other : members) {
    const Vec2 away = (member.position - other.position) * Vec2(1.f, kFlatness);
    if (&other == &member || LengthSquared(away) >= spacing * spacing) continue;
    const float gap = Length(away);
    // Two on one spot part by their order.
    const Vec2 direction = gap > 0.f ? away / gap : Vec2(0.f, &member < &other ? 1.f : -1.f);
    push += direction * (1.f - gap / spacing);
  }
  return push;
}

void FlockGroup::Steer(const Member& member) const {
  NavAgent& agent = *member.agent;
  // Far from the destination all take the group's course to it, which keeps the formation; near it each takes its own.
  const float farness = Clamp01(Distance(middle, agent.destination) / (Radius * kArrivalRange));
  const Vec2 course = Normalized(agent.destination - Lerp(member.position, middle, farness));
  const Vec2 onward = Normalized(course + heading * (Alignment * kAlignmentWeight));
  const Vec2 inward = ClampLength((middle - member.position) / Radius, kArrivalRange) * (Cohesion * kCohesionWeight);
  const Vec2 wanted = ClampLength(onward + inward + Separation(member) * kSeparationWeight, kTopSpeed) * agent.speed;

  agent.velocity = Lerp(member.velocity, wanted, kTurnRate * Time::kPhysicsStep);
  agent.body->MovePosition(member.position + agent.velocity * Time::kPhysicsStep);
}

}  // namespace engine
