#pragma once

#include "population/creatures/waves/wave_creator.h"
#include "population/creatures/waves/wave_trigger.h"

namespace game {

/// The jellyfish of a map. Those of earlier waves keep coming.
class JellyfishCreator : public WaveCreator {
  void SetLevelEnd(bool isEnded) override;
};

/// Lets a jellyfish rise from somewhere in its zone, and another whenever that has left the top of the map.
class JellyfishTrigger : public WaveTrigger {
 public:
  /// What it hands to its jellyfish.
  struct SetUpData {
    float delayWhenSwim = 0.f;
    float timeMovement = 0.f;
    Ref<JellyfishTrigger> trigger;
    Vec2 startPos;
  };

  Ref<Collider> spawnZone;
  float delayWhenSwim = 0.7f;
  float timeMovement = 2.f;   // the seconds of one stroke, and about the height that it gains
  float stunDuration = 2.f;   // seconds
  float stunCountdown = 2.f;  // seconds before the same jellyfish stings the same fish again
  bool levelEnd = false;

  void SetUp(WaveCreator& creator, Template creature) override;

 private:
  void Spawn() override;
  bool IsEnded() const override { return levelEnd; }
};

}  // namespace game
