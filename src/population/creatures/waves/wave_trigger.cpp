/*
 * Keeps one creature per place: a delayed first spawn, then a replacement each time the creature
 * reports that it has gone.
 */
#include "population/creatures/waves/wave_trigger.h"

#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/wave_creator.h"

namespace game {

void WaveTrigger::SetUp(WaveCreator& creator, Template creature) {
  parent = creator;
  sample = std::move(creature);
  StartSpawning();
}

Routine WaveTrigger::SpawnWhenDue() {
  co_await Seconds(delayWhenStart);
  Spawn();
}

void WaveTrigger::CheckCanSpawn() {
  current = nullptr;
  // True means that the creator has just activated another wave, so this place adds no replacement
  // of its own.
  if (IsEnded() || parent->FollowPlayerStage()) return;
  if (delaySpawn <= 0.f) return Spawn();
  tweenSpawn.Kill();
  tweenSpawn = Tween::CallAfterReal(this, delaySpawn, whenDue);
}

void WaveTrigger::Clear() {
  if (const auto creature = std::exchange(current, nullptr)) creature->Hide();
  tweenSpawn.Kill();
}

}  // namespace game
