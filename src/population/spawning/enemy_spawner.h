#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "data/config/fish/enemy_config.h"
#include "foundation/countdown.h"
#include "foundation/spawner_controller.h"
#include "level/game_event.h"

namespace game {

class EnemySpawnObject;
class Fish;
class GameController;

/// Fills a level with enemy fish through one spawn slot for each enemy entry, answers the boosters that act on the
/// enemies, and sends the fish away when the level is completed or restarted. Part of the level scene.
class EnemySpawner : public SpawnerController<Fish, EnemyConfigGroup> {
 public:
  /// The lowest worth met among the smallest fish of any level of this run, which a shrunk enemy takes.
  static inline Static<Vec2> MinScore{Vec2(1000.f)};
  static inline Static<int> MinExp{std::numeric_limits<int>::max()};
  static inline Static<Ref<EnemySpawner>> Instance;

  Ref<GameController> controller;

  EnemySpawner();
  ~EnemySpawner() override;

  /// `enemies` are the size groups, smallest first. The map and the player's fish must stand.
  void SetUp(const std::vector<EnemyConfigGroup>& enemies) override;
  void Restart() override;
  void ReleaseAll() override;
  void LevelComplete() override;
  void LevelRestart() override;
  bool IsExistSpawned() const;

 private:
  void OnUpdate() override;

  static void NoteLowestWorth(const EnemyConfig& entry);
  void WireSignals();
  void EndSlots();
  void PauseMovement(bool isActive);
  void BoosterStun(float durationBoost);
  void StunAll(bool isActive);
  void RootAll(bool isActive);
  std::vector<Ref<Fish>> GetTargetBigger() const;
  FirstFuryData GetTargetBoosterFirstFury();
  void ReleaseFirstFury() { RootAll(false); }

  Brinebolt::Countdown cdStun{this};
  std::vector<std::unique_ptr<EnemySpawnObject>> spawnedObj;
  bool isLevelEnded = false;  // from the goal until a restart
};

}  // namespace game
