#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "data/config/fish/enemy_config.h"
#include "foundation/spawner_controller.h"
#include "level/buffs/buff_define.h"

namespace game {

class Fish;
class MainCharacter;
class SplineSizeRuntime;

/// One slot of the EnemySpawner, which owns it: it releases the fish of one enemy entry, singly or in schools, on paths
/// or free, within quotas that it takes anew each time the player grows. It also watches its fish's pages of the book.
class EnemySpawnObject : public SpawnData<Fish, EnemyConfig> {
 public:
  using Paths = std::vector<Ref<SplineSizeRuntime>>;

  /// `level` is the size of its fish. It waits a real second for each level above the first before it starts.
  EnemySpawnObject(const EnemyConfig& config, int level, int hp, Ref<MainCharacter> main, const Paths& splines);

  int Level() const { return level; }
  int Count() const { return static_cast<int>(spawned.size()); }
  /// Those that count against the quotas: a shrunk fish does not.
  int CountSpawnedAvailable() const;
  float IntervalSpawn() const;
  bool CanSpawn() const;

  void Release() override;
  /// One fish or one school at most. Always gives nothing back.
  Ref<Fish> Spawn() override;
  void Update() override;
  void OnEndLifeTime(Ref<Fish> spawnObj) override;
  void LevelEnd() override;
  void Restart();

  void Stun(bool isActive);
  void Root(bool isActive) { Hold(BuffDefine::Root, isActive); }
  std::vector<Ref<Fish>> GetTargetBigger(int curLevel) const;
  std::vector<Ref<Fish>> GetTargetSmaller(int curLevel) const;
  std::vector<Ref<Fish>> AllFishFirstFury() const;

 private:
  /// A debuff that was lifted while its fish was being lured, and that goes when the lure lets go.
  struct LateRelease {
    Ref<Fish> fish;
    BuffDefine debuff;
  };

  bool IsOwnFish(const FishConfig* fish) const;
  bool IsOwnFish(const std::string& nameFish) const;
  void WatchBook();
  void SortPaths(const Paths& splines);
  const Paths& GetListSpline() const;

  void TakeQuotas();
  Ref<SplineSizeRuntime> ChoosePath(bool isSchool);
  void SpawnSingleFish(FishConfig& fish, Ref<SplineSizeRuntime> spline);
  void SpawnSingleFlock(FishConfig& fish, Ref<SplineSizeRuntime> spline);
  void Adopt(Fish& fish);

  void Hold(BuffDefine debuff, bool isActive);
  void FinishLateReleases();
  void DeadByMainCharacter(Ref<Fish> deadFish);
  void DeadWithOtherFish(Ref<Fish> deadFish);

  int level;
  int hp;
  Ref<MainCharacter> main;
  EnemyConfigIngame sampleInGame;
  std::array<Paths, 3> splinesByWave;
  std::set<std::string> unlockBookWhenEaten;

  bool canUpdate = false;  // the start delay is over
  bool levelEnd = false;
  bool isStun = false;  // fish are stunned at birth
  std::vector<LateRelease> lateReleases;

  int curMainLevel = -1;  // the player's level when the quotas were taken
  int levelIdx = 0;       // the wave
  int maxInScene = 0;     // alive at once
  int maxInWave = 0;      // spawns, summed over the waves so far; without any the slot just keeps the scene full
  int totalSpawned = 0;
  float timeSpawnDelay = 0.f;  // asked for by the last path used
  double lastTimeSpawn = 0;    // game time of the last spawn, or of the last moment without room
  Paths availableSpline;       // scratch
};

}  // namespace game
