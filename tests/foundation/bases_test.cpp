/*
 * Checks the base classes for managers, configuration assets and spawners. The singleton tests
 * change scenes to see which managers live on, holding them by Ref, which turns false once its
 * object is gone. The spawner test counts the updates that its entries get between Restart and
 * LevelComplete.
 */
#include "foundation/singleton_mono.h"
#include "foundation/singleton_scriptable_object.h"
#include "foundation/spawner_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

struct Manager : SingletonMono<Manager> {};

class SingletonTest : public EngineTest {
 protected:
  void ChangeScene() {
    Catalog::Current().AddScene("Elsewhere", [](Object&) {});
    Scene::Load("Elsewhere");
    // Load doesn't switch at once; frames have to run before the old scene's objects are gone.
    RunFrames(2);
  }
};

TEST_F(SingletonTest, AManagerIsMadeOnceAndKept) {
  const auto made = Manager::Ins();
  EXPECT_EQ(made->GetObject().Name(), "(Singleton) Manager");
  ChangeScene();
  EXPECT_TRUE(made);
  EXPECT_EQ(Manager::Ins(), made);
}

TEST_F(SingletonTest, OfTwoInASceneOneIsRegisteredAndKept) {
  const Ref<Manager> first = Object::Create("First").Add<Manager>();
  const Ref<Manager> second = Object::Create("Second").Add<Manager>();
  RunFrames(1);
  // The second manager isn't destroyed for being a duplicate. It merely isn't kept, so it ends
  // with its scene.
  EXPECT_TRUE(second);
  ChangeScene();
  EXPECT_FALSE(second);
  EXPECT_TRUE(first);
  EXPECT_EQ(Manager::Ins(), first);
}

TEST_F(SingletonTest, OneUnderAParentEndsWithItsSceneAndIsNotMadeAgain) {
  Object::Create("Parent").AddChild("Manager").Add<Manager>();
  ChangeScene();
  // Ins() gives null here instead of making a manager, as it does when there has been none. One
  // that is placed in the new scene is still registered.
  EXPECT_FALSE(Manager::Ins());
  const Ref<Manager> placed = Object::Create("Manager").Add<Manager>();
  RunFrames(1);
  EXPECT_EQ(Manager::Ins(), placed);
}

struct Asset : SingletonScriptableObject<Asset> {};
void FromJson(const Json&, Asset&) {}

TEST_F(SingletonTest, AnAssetsNameCountsUntilALoadSucceeds) {
  EXPECT_FALSE(Asset::Instance("No Such Config"));
  const Asset* loaded = Asset::Instance("Sound");
  EXPECT_TRUE(loaded);
  // Once an asset is loaded the name is ignored, so even one that doesn't exist returns the asset
  // already held.
  EXPECT_EQ(Asset::Instance("No Such Config"), loaded);
}

struct Entry : SpawnData<Component, int> {
  std::function<void()> onUpdate;
  int updates = 0;
  int ends = 0;

  void Update() override {
    ++updates;
    // Empties the member before the call, so the function runs once, even if it sets off another
    // update.
    if (onUpdate) std::exchange(onUpdate, {})();
  }
  void LevelEnd() override { ++ends; }
};

struct Spawner : SpawnerController<Component, int, Entry> {
  void SetUp(const std::vector<int>&) override {}
  Entry& Append() { return *lstSpawner.emplace_back(std::make_unique<Entry>()); }
};

using SpawnerTest = EngineTest;

TEST_F(SpawnerTest, EntriesAreDrivenFromRestartToTheLevelsEndEvenThoseAddedMeanwhile) {
  auto& spawner = Object::Create("Spawner").Add<Spawner>();
  Entry& first = spawner.Append();
  Entry* late = nullptr;
  // Grows the spawner's list while the spawner is going through it. Entries are held by
  // unique_ptr, so the references to them stay valid when the vector moves its storage.
  first.onUpdate = [&] { late = &spawner.Append(); };
  RunFrames(2);
  spawner.Restart();
  RunFrames(3);
  spawner.LevelComplete();
  RunFrames(2);
  EXPECT_EQ(first.updates, 3);
  // The same count as the first entry: one added during a pass is updated in that same pass.
  // Frames before Restart and after LevelComplete add nothing.
  EXPECT_EQ(late->updates, 3);
  EXPECT_EQ(late->ends, 1);
}

}  // namespace
}  // namespace game
