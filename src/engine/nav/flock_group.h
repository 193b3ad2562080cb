#pragma once

#include <vector>

#include "engine/nav/nav_agent.h"

namespace engine {

/// Steers its agents as one school, in physics steps: each heads for its destination, keeps clear of its neighbours,
/// is drawn to the middle of the group and takes up the group's heading. The work grows with the square of a group's
/// size and only linearly with the number of groups, so a crowd is many small groups.
class FlockGroup : public Component {
 public:
  std::vector<Ref<NavAgent>> Agents;
  Ref<NavAgent> Leader;     // counts for more in the group's middle and heading; may be empty
  float Cohesion = 0.3f;    // 0 to 1
  float Alignment = 0.15f;  // 0 to 1
  float Radius = 1.5f;      // cohesion is at its full strength this far from the middle

 protected:
  void OnPhysicsStep() override;

 private:
  struct Member {
    NavAgent* agent;
    Vec2 position;
    Vec2 velocity;
  };

  void Gather();
  Vec2 Separation(const Member& member) const;
  void Steer(const Member& member) const;

  // Good for one step only; kept so that a step allocates nothing.
  std::vector<Member> members;
  Vec2 middle;
  Vec2 heading;
};

}  // namespace engine
