#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace game {

/// One entry of a spawner: it makes objects of one kind from one configuration record and keeps those still in play.
/// Owned by its SpawnerController.
template <class MonoObject, class ConfigData>
class SpawnData : public Entity {
 public:
  ConfigData sample{};
  float timeCount = 0.f;  // seconds, for the derived entry's timing
  std::vector<Ref<MonoObject>> spawned;

  virtual void Release() {}
  virtual Ref<MonoObject> Spawn() { return {}; }
  /// Once a frame while the controller runs.
  virtual void Update() {}
  virtual void OnEndLifeTime(Ref<MonoObject> spawnObj) {
    if (const auto found = std::find(spawned.begin(), spawned.end(), spawnObj); found != spawned.end()) {
      spawned.erase(found);
    }
  }
  virtual void LevelEnd() {}
  virtual void LevelRestart() {}
};

/// The base of a level's spawners. It owns its entries and updates them every frame from Restart until the level is
/// released, completed or restarted. `Entry` may name the derived class of the entries, to spare casts.
template <class MonoObject, class ConfigData, class Entry = SpawnData<MonoObject, ConfigData>>
class SpawnerController : public Component {
 public:
  /// Builds the entries from the level's configuration.
  virtual void SetUp(const std::vector<ConfigData>& configs) = 0;
  virtual void Restart() { isCanUpdate = true; }
  virtual void ReleaseAll() { isCanUpdate = false; }
  virtual void LevelComplete() { EndEntries(); }
  virtual void LevelRestart() { EndEntries(); }

 protected:
  void OnUpdate() override {
    if (!isCanUpdate) return;
    // By index: an entry may append others.
    for (std::size_t i = 0; i < lstSpawner.size(); ++i) lstSpawner[i]->Update();
  }

  std::vector<std::unique_ptr<Entry>> lstSpawner;
  bool isCanUpdate = false;

 private:
  void EndEntries() {
    isCanUpdate = false;
    for (const auto& entry : lstSpawner) entry->LevelEnd();
  }
};

}  // namespace game
