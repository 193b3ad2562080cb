/*
 * Plays the second level until fish swim in it, then puts ink clouds from the pool on one fish and
 * watches its Ink buff. The level runs on during the waits, so a buff is checked a moment after
 * its cloud is placed.
 */
#include "engine/core/scene.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/fish/enemy_controller.h"
#include "level/game_controller.h"
#include "population/creatures/ink_trap.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class InkTest : public GameTest {
 protected:
  InkTest() { Play("set /tutorialStep 99\nset /curLevel 2\nuntil scene Lobby\nswim 3\n"); }

  static Ref<EnemyController> AnyFish() {
    for (const auto& fish : Scene::FindAll<EnemyController>()) {
      // A fish immune to ink would never get the buff, and the test would fail for the wrong
      // reason.
      if (fish->isActived && !fish->IsHaveBuff(BuffDefine::ImmuneInk)) return fish;
    }
    return nullptr;
  }
};

TEST_F(InkTest, ACloudBlindsTheFishInItAndThenSwitchesItselfOff) {
  driver.WaitUntil("a fish", [] { return static_cast<bool>(AnyFish()); });
  const Ref<EnemyController> fish = AnyFish();
  const auto cloud = PoolSystemNoSingleton::RequireObject<InkTrap>(Template::Load("Creatures/ink_cloud"));
  ASSERT_TRUE(cloud);
  cloud->SetUp(1.5f, fish->GetObject().Position());
  driver.Wait(0.2f);
  EXPECT_TRUE(fish->IsHaveBuff(BuffDefine::Ink));
  // With the 0.2 s before it this makes 2.2 s, past the 1.5 s given to SetUp().
  driver.Wait(2.f);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Ink));  // it lasts as long as the cloud was told
  driver.WaitUntil("the cloud gone", [&] { return !cloud->GetObject().IsActive(); });

  const auto unset = PoolSystemNoSingleton::RequireObject<InkTrap>(Template::Load("Creatures/ink_cloud"));
  unset->GetObject().SetPosition(fish->GetObject().Position());  // a cloud that was never set up blinds nobody
  driver.Wait(0.2f);
  EXPECT_FALSE(fish->IsHaveBuff(BuffDefine::Ink));
}

}  // namespace
}  // namespace game
