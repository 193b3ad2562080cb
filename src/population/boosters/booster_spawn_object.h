#pragma once

#include "data/config/boosters/booster_config.h"
#include "foundation/spawner_controller.h"
#include "population/boosters/booster_controller.h"

namespace game {

/// The timer of one booster of the level, and its pickups that are in the water. Owned by the BoosterSpawner.
class BoosterSpawnObject : public SpawnData<BoosterController, BoosterConfigData> {
 public:
  explicit BoosterSpawnObject(const BoosterConfigData& config);

  bool isPause = false;

  Ref<BoosterController> Spawn() override;
  void Update() override;
  /// The pickups in the water rise on, but can no longer be taken.
  void LevelEnd() override;
  void LevelRestart() override;

 private:
  void DrawInterval();

  double timeCreate = 0;  // game time of the last spawn
  bool canSpawn = false;
  float timeRand = 0.f;  // seconds from then to the next
};

}  // namespace game
