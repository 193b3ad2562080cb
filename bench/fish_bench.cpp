#include <benchmark/benchmark.h>

#include <sstream>

#include "data/config/fish/enemy_config.h"
#include "data/config/fish/fish_config.h"
#include "data/database.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "foundation/pool/pool.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "population/boosters/booster_spawner.h"
#include "population/movement/enemy_move_type.h"
#include "population/spawning/enemy_spawner.h"
#include "support/allocations.h"

namespace {

using namespace game;

// The last level is the busiest: the most fish of any dark map, with jellyfish, oysters, the mermaid and five boosters.
constexpr int kBusiestLevel = 60;
// Its movement zone is 34 by 14.5 units, where at most 22 enemies swim at once.
constexpr float kWaterForEach = 34.f * 14.5f / 22.f;  // square units
constexpr float kDepth = 100.f;
constexpr int kSettlingFrames = 300;
constexpr int kFramesMeasured = 1200;

/// The busiest level, running, with its own spawners stopped and `count` of its enemies free in water sized for them.
/// They are as big as the player's fish, so none eats another and nothing spawns or dies while it is measured.
class Pond {
 public:
  explicit Pond(int count) {
    std::istringstream script(
        fmt::format("set /tutorialStep 99\n"
                    "set /curLevel {}\n"
                    "set /markCanShowTutFishBook 2\n"
                    "set /markCanShowTutInventory 2\n"
                    "set /userDailyReward/markCanShowTutDailyReward 2\n"
                    "until scene Lobby\n"
                    "swim 3\n",
                    kBusiestLevel));
    playtest::RunScript(driver, script);

    EnemySpawner& spawner = **EnemySpawner::Instance;
    spawner.ReleaseAll();
    spawner.SetEnabled(false);
    if (const auto boosters = BoosterSpawner::Ins()) {
      boosters->ReleaseAll();
      boosters->SetEnabled(false);
    }
    driver.Wait(1.f);
    Release(count);
    for (int i = 0; i < kSettlingFrames; ++i) driver.Frame();
  }

  void Frame() { driver.Frame(); }
  int Swimming() const {
    return static_cast<int>(std::ranges::count_if(fish, [](auto& each) { return each->isActived; }));
  }

 private:
  void Release(int count) {
    const MainCharacter& main = *GameController::Ins()->MainChar();
    const Vec2 side(std::sqrt(kWaterForEach * static_cast<float>(count)));
    // Deep below the map, out of reach of its jellyfish, oysters and mermaid, which would eat some of them.
    const Vec2 centre = main.GetObject().Position2D() - Vec2(0.f, kDepth + side.y / 2.f);
    engine::Template("BenchWater", [&](engine::Object& root) {
      root.SetPosition(centre);
      root.Add<engine::Collider>().SetBox(side).SetEnabled(false);
    }).Instantiate();
    const auto water = engine::Scene::FindByName("BenchWater")->Get<engine::Collider>();

    std::vector<std::pair<const EnemyConfig*, FishConfig*>> kinds;
    groups = Database::levelConfig()->Find(kBusiestLevel)->Enemies();
    for (const EnemyConfigGroup& group : groups) {
      for (const EnemyConfig& entry : group.fishes) {
        for (FishConfig* kind : entry.fishConfigs) {
          if (!kind->isFly) kinds.emplace_back(&entry, kind);
        }
      }
    }
    for (const auto& [entry, kind] : kinds) configs.emplace_back(*entry);

    for (int i = 0; i < count; ++i) {
      const std::size_t pick = static_cast<std::size_t>(i) % kinds.size();
      FishConfig& kind = *kinds[pick].second;
      const auto enemy = PoolSystemNoSingleton::RequireObject<EnemyController>(kind.Model());
      enemy->Active(kind.nameFish, kind.nameAnalytic, main.Level(), 1, configs[pick], main.Level(),
                    {EnemyMoveType::Random}, {});
      enemy->movementZone = water;
      enemy->GetObject().SetPosition(centre + (Vec2(engine::Random::Value(), engine::Random::Value()) - 0.5f) * side);
      fish.emplace_back(enemy);
    }
  }

  playtest::Driver driver{{.seed = 7}};
  std::vector<EnemyConfigGroup> groups;
  std::vector<EnemyConfigIngame> configs;
  std::vector<Ref<EnemyController>> fish;
};

/// Objects made or destroyed anywhere in the game so far, pooled copies handed out or taken back, fish eaten or dead,
/// and the player's fish brought back.
std::uint64_t Turnover() { return engine::Object::Turnover() + Pool::Turnover() + Fish::Turnover(); }

/// One frame of the busiest level without drawing, with the given number of its enemies at its own density. The heap
/// is watched in every frame: "allocations/frame" over all of them. A frame is steady when nothing in the game was
/// made, destroyed, handed out of a pool or given back to one: "steady frames" counts them, and "allocating steady
/// frames" those of them in which something was allocated all the same. "allocating frames, bench fish kept" counts the
/// frames that allocated though none of the benchmark's own fish was lost, whatever the level spawned or killed
/// meanwhile.
void LevelFish(benchmark::State& state) {
  Pond pond(static_cast<int>(state.range(0)));
  std::size_t allocations = 0;
  int steadyFrames = 0;
  int allocatingSteadyFrames = 0;
  int allocatingFramesFishKept = 0;
  for (auto _ : state) {
    const int swimming = pond.Swimming();
    const std::uint64_t turnover = Turnover();
    const std::size_t before = AllocationCount();
    pond.Frame();
    const std::size_t made = AllocationCount() - before;
    state.PauseTiming();
    allocations += made;
    const bool steady = Turnover() == turnover;
    steadyFrames += steady ? 1 : 0;
    if (made > 0 && steady) ++allocatingSteadyFrames;
    if (made > 0 && pond.Swimming() == swimming) ++allocatingFramesFishKept;
    state.ResumeTiming();
  }
  state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["steady frames"] = steadyFrames;
  state.counters["allocating steady frames"] = allocatingSteadyFrames;
  state.counters["allocating frames, bench fish kept"] = allocatingFramesFishKept;
  state.counters["swimming"] = pond.Swimming();
}
BENCHMARK(LevelFish)->Arg(100)->Arg(1000)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
