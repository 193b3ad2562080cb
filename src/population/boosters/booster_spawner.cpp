/*
 * Runs one spawn timer per configured booster and passes level completion and restart on to them.
 * SetUp fills the list from the level's configs. The developer calls look entries up by kind in
 * that same list, and can pause one, add one or force a spawn.
 */
#include "population/boosters/booster_spawner.h"

#include "level/game_event.h"
#include "startup/profile/profile_controller.h"

namespace game {
namespace {

constexpr BoosterConfigRemoteData kTestBooster{
    .timeStart = 1.f, .timeCountdown = {2.f, 2.f}, .valueBoost = 1.f, .durationBoost = 3.f};

}  // namespace

void BoosterSpawner::SetUp(const std::vector<BoosterConfigData>& configs) {
  instance = this;
  // The instance is already set here, so Ins() works even in a level without boosters, which needs
  // no event handlers.
  if (configs.empty()) return;
  isCanUpdate = true;
  for (const auto& config : configs) {
    // A config without a pickup template gets no timer, as it would have nothing to spawn.
    if (config.boostObj) lstSpawner.push_back(std::make_unique<BoosterSpawnObject>(config));
  }
  GameEvent::OnLevelComplete->Add(this, &BoosterSpawner::LevelComplete);
  GameEvent::OnLevelRestart->Add(this, &BoosterSpawner::LevelRestart);
}

void BoosterSpawner::LevelRestart() {
  isCanUpdate = false;
  for (const auto& entry : lstSpawner) entry->LevelRestart();
}

void BoosterSpawner::PauseSpawn(BoosterDefine boosterDefine, bool isPause) {
  if (!ProfileController::Ins()->IsTestEnviroment()) return;
  if (auto* entry = FindEntry(boosterDefine)) entry->isPause = isPause;
}

void BoosterSpawner::ActiveBooster(BoosterDefine boosterDefine, const Template& sample) {
  if (!ProfileController::Ins()->IsTestEnviroment()) return;
  // A kind that already has a timer is resumed and not added twice.
  if (FindEntry(boosterDefine)) return PauseSpawn(boosterDefine, false);
  // The test values allow spawning after 1 second, with an interval drawn from 2 to 2, which is 2
  // seconds.
  BoosterConfigData config(kTestBooster, sample);
  config.boostDefine = boosterDefine;
  lstSpawner.push_back(std::make_unique<BoosterSpawnObject>(config));
}

void BoosterSpawner::SpawnNow(BoosterDefine boosterDefine) {
  if (!ProfileController::Ins()->IsTestEnviroment() || !isCanUpdate) return;
  if (auto* entry = FindEntry(boosterDefine); entry && !entry->isPause) entry->Spawn();
}

BoosterSpawnObject* BoosterSpawner::FindEntry(BoosterDefine boosterDefine) const {
  for (const auto& entry : lstSpawner) {
    if (entry->sample.boostDefine == boosterDefine) return entry.get();
  }
  return nullptr;
}

}  // namespace game
