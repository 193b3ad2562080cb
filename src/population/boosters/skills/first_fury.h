#pragma once

#include <cstdint>
#include <vector>

#include "level/game_event.h"
#include "population/boosters/booster_skill.h"

namespace game {

/// The piranha rush: while all enemies stand still, the player's fish hops from one smaller fish on screen to the
/// next, eats each, and returns to where it was.
class B_FirstFury : public IBoosterSkill {
 public:
  using FirstFuryData = game::FirstFuryData;

 private:
  /// One life of a pooled fish.
  struct Target {
    Ref<Fish> fish;
    std::uint32_t life = 0;

    bool IsAlive() const;
  };

  void Affect() override;
  void Begin(const FirstFuryData& data);
  Routine Rush(std::vector<Target> targets, float hopSeconds);
  Routine Hop(Vec2 to, float seconds);

  Ref<MainCharacter> main;
  Vec2 lastPosition;
  RoutineHandle rush;
  Tween hop;
};

}  // namespace game
