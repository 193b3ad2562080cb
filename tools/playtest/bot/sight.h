#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

/// What the bot sees at one moment, in world units.
struct Sight {
  struct Thing {
    std::uint64_t id = 0;
    engine::Vec2 position;
    engine::Vec2 velocity;
    float radius = 0.f;
    float weight = 1.f;  // how much it is wanted, or feared
  };

  engine::Vec2 position;
  float facing = 1.f;  // along x
  float reach = 0.f;   // from its centre to its mouth
  float speed = 1.f;
  bool isConfused = false;
  bool canJump = false;  // the dash button would make it jump
  engine::Rect water;    // where it can swim

  std::vector<Thing> food;
  std::vector<Thing> dangers;
};

}  // namespace playtest
