/*
 * Holds a live fish at an oyster's mouth and checks that the oyster eats it. The third level is
 * played until fish swim in it, and the fish is picked by its level.
 */
#include "engine/core/scene.h"
#include "engine/nav/spline_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/fish/enemy_controller.h"
#include "level/game_controller.h"
#include "population/creatures/oyster/oyster_trigger.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class OysterTest : public GameTest {
 protected:
  OysterTest() { Play("set /tutorialStep 99\nset /curLevel 3\nuntil scene Lobby\nswim 2\n"); }

  /// A live fish held in the oyster's mouth, frame after frame, until the oyster has had it or the time is up.
  bool IsSnapped(const OysterTrigger& oyster, int largest, int smallest = 1) {
    Ref<EnemyController> fish;
    driver.WaitUntil("a fish", [&] {
      for (const auto& each : Scene::FindAll<EnemyController>()) {
        // There is no early exit, so the last match in the scan is the one used.
        if (each->isActived && each->Level() >= smallest && each->Level() <= largest) fish = each;
      }
      return static_cast<bool>(fish);
    });
    bool snapped = false;
    const double deadline = Time::Now() + 20.0;
    // The condition also does the work: each poll looks at the fish first and then puts it back.
    // Reaching the deadline ends the wait too, so a fish that is spared gives false instead of a
    // failed wait.
    driver.WaitUntil("some opening and shutting", [&] {
      if (!fish->isActived || fish->IsState(FishStateType::Eaten)) snapped = true;
      if (fish->splineFollower) fish->splineFollower->SetEnabled(false);  // off its path
      fish->GetObject().SetPosition(oyster.cirCollider->Bounds().Center());
      fish->rigid->velocity = {};
      return snapped || Time::Now() > deadline;
    });
    return snapped;
  }
};

TEST_F(OysterTest, AnOysterSnapsUpASmallFishThatLingersAtItsMouth) {
  const auto oyster = Scene::Find<OysterTrigger>();
  ASSERT_TRUE(oyster);
  EXPECT_TRUE(IsSnapped(*oyster, 6));
}

}  // namespace
}  // namespace game
