#pragma once

#include <cstdint>
#include <map>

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

  // By the id of a fish's object, the game time of its last sting. It is emptied whenever the jellyfish goes.
  std::map<std::uint64_t, double, std::less<>, engine::Recycling<std::pair<const std::uint64_t, double>>> dicStunCache;
  Ref<JellyfishTrigger> jellyFishTrigger;
  Callback<> whenRisen{this, &C_JellyfishMove::Leave};  // made once: it rises stroke after stroke
};

}  // namespace game
