#pragma once

#include <vector>

#include "engine/nav/nav_agent.h"

namespace engine {

/// Steers its agents as one school, in physics steps: each takes the leader's course to the destination, keeps clear of
/// its neighbours, is drawn to the middle of the group and takes up the group's heading. The work grows with the square
/// of a group's size but only linearly with the number of groups, so a crowd is many small groups.
class FlockGroup : public Component {
 public:
  std::vector<Ref<NavAgent>> Agents;
  Ref<NavAgent> Leader;     // the one that is brought to the destination; may be empty
  float Cohesion = 0.3f;    // 0 to 1
  float Alignment = 0.15f;  // 0 to 1
  float Radius = 1.5f;      // cohesion is at its full strength this far from the middle

 protected:
  void OnPhysicsStep() override;

 private:
  struct Member {
    NavAgent* agent;
    Vec2 position;
    float phase;  // of its wandering
  };

  void Gather();
  Vec2 Separation(const Member& member) const;
  void Steer(const Member& member) const;

  // Good for one step only; kept so that a step allocates nothing.
  std::vector<Member> members;
  Vec2 middle;
  Vec2 heading;
  Vec2 pilot;  // where the leader is, or the first member while the leader is away

  float wanderPhase = 0.f;
};

}  // namespace engine
