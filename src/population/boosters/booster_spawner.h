#pragma once

#include "population/boosters/booster_spawn_object.h"

namespace game {

/// Lets the level's booster pickups rise from the map's booster zone, each kind on a timer of its own. Each level scene
/// holds one, which the level controller sets up when play begins.
class BoosterSpawner : public SpawnerController<BoosterController, BoosterConfigData, BoosterSpawnObject> {
 public:
  /// The running level's, from its SetUp on.
  static Ref<BoosterSpawner> Ins() { return *instance; }

  void SetUp(const std::vector<BoosterConfigData>& configs) override;
  void LevelRestart() override;

  /// Developer tools, which do nothing outside the test environment.
  void PauseSpawn(BoosterDefine boosterDefine, bool isPause);
  void ActiveBooster(BoosterDefine boosterDefine, const Template& sample);
  /// One pickup of that kind at once, while the level runs and the kind spawns.
  void SpawnNow(BoosterDefine boosterDefine);

 private:
  BoosterSpawnObject* FindEntry(BoosterDefine boosterDefine) const;

  static inline Static<Ref<BoosterSpawner>> instance;
};

}  // namespace game
