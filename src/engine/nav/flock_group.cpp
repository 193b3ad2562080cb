#include "engine/nav/flock_group.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"

namespace engine {
namespace {

// How the urges weigh against that for the destination, which is 1.
constexpr float kSeparationWeight = 2.2f;
constexpr float kCohesionWeight = 1.5f;
constexpr float kAlignmentWeight = 3.f;
constexpr float kWanderWeight = 0.2f;

constexpr float kTurnRate = 3.f;       // the share of the way to the wanted velocity that is made up in a second
constexpr float kTopSpeed = 1.3f;      // times the cruising speed
constexpr float kSlowingRange = 1.2f;  // from the destination
constexpr float kFlatness = 1.6f;      // swimmers are long and low, so they keep less distance upwards than sideways
constexpr float kLongestPull = 2.f;    // times the group's radius
constexpr float kWanderRate = 1.7f;    // radians a second
constexpr float kWanderSpread = 2.4f;  // radians from one member to the next

}  // namespace

void FlockGroup::OnPhysicsStep() {
  Gather();
  wanderPhase = Repeat(wanderPhase + kWanderRate * Time::kPhysicsStep, 2.f * kPi);
  for (const Member& member : members) Steer(member);
}

void FlockGroup::Gather() {
  members.clear();
  middle = heading = {};
  for (std::size_t i = 0; i < Agents.size(); ++i) {
    NavAgent* agent = Agents[i].Get();
    if (!agent) continue;
    if (!agent->IsSteered()) {
      agent->velocity = {};
      continue;
    }
    const Vec2 position = agent->body->Position();
    if (members.empty() || agent == Leader.Get()) pilot = position;
    members.push_back({agent, position, static_cast<float>(i) * kWanderSpread});
    middle += position;
    heading += agent->velocity;
  }
  if (!members.empty()) middle /= static_cast<float>(members.size());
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
  // All take the pilot's course, which keeps the formation: on courses of their own they would pile up on one spot.
  const Vec2 ahead = agent.destination - pilot;
  const Vec2 onward =
      Normalized(Normalized(ahead) + heading * (Alignment * kAlignmentWeight)) * Clamp01(Length(ahead) / kSlowingRange);
  const Vec2 inward = ClampLength((middle - member.position) / Radius, kLongestPull) * (Cohesion * kCohesionWeight);
  const Vec2 wander(0.f, std::sin(wanderPhase + member.phase) * kWanderWeight);
  const Vec2 urge = onward + inward + wander + Separation(member) * kSeparationWeight;

  agent.velocity = Lerp(agent.velocity, ClampLength(urge, kTopSpeed) * agent.speed, kTurnRate * Time::kPhysicsStep);
  agent.body->MovePosition(member.position + agent.velocity * Time::kPhysicsStep);
}

}  // namespace engine
