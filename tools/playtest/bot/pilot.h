#pragma once

#include <optional>

#include "engine/core/random.h"
#include "playtest/bot/sight.h"

namespace playtest {

/// Decides where the bot swims: after the best food in sight, round the map when there is none, and out of harm's way
/// before all else. It draws from a stream of its own, so it leaves the game's chance alone.
class Pilot {
 public:
  struct Move {
    engine::Vec2 stick;
    bool dash = false;
    bool suck = false;
  };

  explicit Pilot(std::uint64_t seed) : random(seed) {}

  Move Decide(const Sight& sight);

 private:
  const Sight::Thing* ChoosePrey(const Sight& sight);
  engine::Vec2 Patrol(const Sight& sight);

  engine::RandomStream random;
  std::uint64_t preyId = 0;
  std::optional<engine::Vec2> waypoint;
  int looksUntilTurn = 0;  // so that a waypoint which danger blocks is given up
  engine::Vec2 lastCourse;
};

}  // namespace playtest
