#pragma once

#include "population/creatures/waves/wave_creator.h"
#include "population/creatures/waves/wave_trigger.h"

namespace game {

/// The mines of a map. Those of a wave burst when the next one comes.
class MinerCreator : public WaveCreator {
 public:
  bool IsLevelEnd() const { return isLevelEnd; }

 private:
  void LeaveWave() override;
  void SetLevelEnd(bool isEnded) override { isLevelEnd = isEnded; }

  bool isLevelEnd = false;
};

/// The post of one mine. Each new mine floats there from `minerSpawn`.
class MinerTrigger : public WaveTrigger {
 public:
  Ref<Object> minerSpawn;

  /// Sets its mine off harmlessly.
  void ForceExplosion();

 private:
  void Spawn() override;
  bool IsEnded() const override { return parent.As<MinerCreator>()->IsLevelEnd(); }
};

}  // namespace game
