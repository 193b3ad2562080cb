/*
 * Releases pickups of one booster at random intervals and keeps track of them until the level
 * restarts. Update compares the game clock with the last spawn, and each timed spawn draws a new
 * interval. A direct call to Spawn leaves that timer as it was.
 */
#include "population/boosters/booster_spawn_object.h"

#include "engine/core/enum_name.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "population/map/map_in_game_config.h"

namespace game {

BoosterSpawnObject::BoosterSpawnObject(const BoosterConfigData& config) {
  sample = config;
  DrawInterval();
  canSpawn = sample.timeStart <= 0.f;
  // Update does nothing until this delay has run out.
  if (!canSpawn) Tween::CallAfterReal(this, sample.timeStart, [this] { canSpawn = true; });
}

void BoosterSpawnObject::DrawInterval() { timeRand = Random::Range(sample.timeCountdown.x, sample.timeCountdown.y); }

void BoosterSpawnObject::Update() {
  // With a last spawn at 10 and an interval of 2, nothing happens at 12 exactly; the first later
  // frame spawns.
  if (!canSpawn || isPause || Time::Now() - timeCreate <= timeRand) return;
  Spawn();
  timeCreate = Time::Now();
  DrawInterval();
}

Ref<BoosterController> BoosterSpawnObject::Spawn() {
  if (!sample.boostObj) return {};
  const Vec3 place(MapInGameConfig::Instance()->RandomPointInBoosterSpawnZone(), 0.f);
  const auto pickup = PoolSystemNoSingleton::RequireObjectAt(sample.boostObj, place).Get<BoosterController>();
  pickup->Active(std::string(engine::EnumName(sample.boostDefine)), sample.valueBoost, sample.durationBoost,
                 {this, &BoosterSpawnObject::OnEndLifeTime});
  spawned.push_back(pickup);
  return pickup;
}

void BoosterSpawnObject::LevelEnd() {
  canSpawn = false;
  for (const auto& pickup : spawned) {
    if (pickup) pickup->ActiveCollide(false);
  }
}

void BoosterSpawnObject::LevelRestart() {
  canSpawn = true;
  timeCreate = Time::Now();
  // The list is emptied before the pickups are switched off, so the loop runs over a detached
  // copy.
  for (const auto& pickup : std::exchange(spawned, {})) {
    if (pickup) pickup->GetObject().SetActive(false);
  }
}

}  // namespace game
