#pragma once

#include "foundation/prelude.h"

namespace game {

class CreatureController;
class WaveCreator;

/// A place of the map that keeps one creature in the water, from the moment its creator activates its wave. It is a
/// child of that creator.
class WaveTrigger : public Component {
 public:
  float delayWhenStart = 0.f;  // game seconds before the first creature
  float delaySpawn = 1.f;      // real seconds before a replacement
  int wave = 1;                // the growth stage that it belongs to, from 1

  virtual void SetUp(WaveCreator& creator, Template creature);
  bool HasBeenSetUp() const { return static_cast<bool>(parent); }
  /// Spawns after `delayWhenStart`.
  void StartSpawning() { StartRoutine(SpawnWhenDue()); }
  /// Its creature has gone by itself: replaces it, if its creator agrees.
  void CheckCanSpawn();
  /// Removes its creature, and calls off a replacement that is on its way.
  void Clear();

 protected:
  virtual void Spawn() = 0;
  virtual bool IsEnded() const = 0;

  Template sample;
  Ref<WaveCreator> parent;
  Ref<CreatureController> current;  // forgotten when it goes: the pool may hand it to another trigger

 private:
  Routine SpawnWhenDue();

  Tween tweenSpawn;
  Callback<> whenDue{this, &WaveTrigger::Spawn};  // made once: it spawns again whenever its creature goes
};

}  // namespace game
