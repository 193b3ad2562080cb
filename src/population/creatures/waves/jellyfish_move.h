#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/recycler.h"
#include "population/creatures/creature_move.h"

namespace game {

class Fish;
class JellyfishTrigger;

/// Rises in strokes, in time with its animation, and stuns the fish that touch it.
class C_JellyfishMove : public ICreatureMove {
  void Enable(const std::any& data) override;
  void Disable() override { dicStunCache.clear(); }
  /// Stops its stroke.
  void Hide() override;
  void TriggerEnter(Collider& other) override;

  void Stroke();
  void Leave();
  void Sting(Fish& fish);

  struct LastSting {
    std::uint64_t fish;  // the id of its object
    double at;           // game time
  };
  // The fish that it stung less than its countdown ago. It is emptied whenever the jellyfish goes, and its memory,
  // made when it rises, goes back to the recycler for the next.
  std::vector<LastSting, engine::Recycling<LastSting>> dicStunCache;
  Ref<JellyfishTrigger> jellyFishTrigger;
  Callback<> whenRisen{this, &C_JellyfishMove::Leave};  // made once: it rises stroke after stroke
};

}  // namespace game
