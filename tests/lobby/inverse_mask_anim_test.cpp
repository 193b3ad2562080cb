/*
 * Runs the closing hole animation through its whole life: start, arrival, a second start while
 * busy, and an early stop. Most tests share one hole and count its callbacks, with all times taken
 * from the animation's own timeAnim. The last builds its own cover with a mask, to see when
 * touches pass through.
 */
#include "lobby/features/inverse_mask_anim.h"

#include "engine/ui/inverse_mask.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace game {
namespace {

class InverseMaskAnimTest : public EngineTest {
 protected:
  // Starts the hole hidden, so that finding it active later proves that Active switched it on. The
  // member's initializer has already bound hole when this body runs.
  InverseMaskAnimTest() { hole.GetObject().SetActive(false); }

  Callback<> Count(int& calls) {
    // The count is held by reference, so it must outlive a callback that is still to come.
    return {hole, [&calls] { ++calls; }};
  }

  InverseMaskAnim& hole = Object::Create("Hole").Add<InverseMaskAnim>();
};

TEST_F(InverseMaskAnimTest, ItClosesInFromTheWholeScreenAndCallsBackOnceItHasArrived) {
  int calls = 0;
  hole.Active(Vec2{120.f, -40.f}, Count(calls));
  EXPECT_TRUE(hole.GetObject().IsActive());
  EXPECT_FLOAT_EQ(hole.GetObject().LocalScale().x, hole.scaleUp);
  EXPECT_EQ(hole.GetObject().Position2D(), (Vec2{120.f, -40.f}));
  RunSeconds(hole.timeAnim / 2);
  EXPECT_EQ(calls, 0);
  // This makes one and a half times timeAnim in all, safely past the arrival.
  RunSeconds(hole.timeAnim);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(hole.GetObject().LocalScale().x, hole.scaleDown);
}

TEST_F(InverseMaskAnimTest, WhileItClosesAnotherStartIsIgnoredAndAfterwardsItIsAcceptedAgain) {
  int first = 0, second = 0, third = 0;
  hole.Active(Count(first));
  RunSeconds(hole.timeAnim / 2);
  hole.Active(Count(second));
  // Long enough for the second start to finish as well, had it been queued or had it replaced the
  // first.
  RunSeconds(hole.timeAnim * 2);
  hole.Active(Count(third));
  RunSeconds(hole.timeAnim * 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);
}

TEST_F(InverseMaskAnimTest, StoppingItHidesItWithoutCallingBackAndLeavesItReadyForTheNextStep) {
  int stopped = 0, next = 0;
  hole.Active(Count(stopped));
  RunSeconds(hole.timeAnim / 2);
  hole.Deactive();
  EXPECT_FALSE(hole.GetObject().IsActive());
  RunSeconds(hole.timeAnim * 2);
  EXPECT_EQ(stopped, 0);

  hole.Active(Count(next));
  RunSeconds(hole.timeAnim * 2);
  EXPECT_EQ(next, 1);
}

// While the hole closes in from the whole screen it spans controls besides its own, so the cover swallows touches in
// it until it has arrived, and no longer once it is stopped.
TEST_F(InverseMaskAnimTest, UntilItHasArrivedTheCoverLetsNoTouchThroughIt) {
  Object& cover = Object::Create("Cover");
  cover.Add<ui::RectTransform>();
  auto& mask = cover.Add<ui::InverseMask>(Color{});
  Object& holeObject = cover.AddChild("Hole");
  holeObject.Add<ui::RectTransform>();
  auto& closing = holeObject.Add<InverseMaskAnim>();

  closing.Active({});
  EXPECT_FALSE(mask.holeLetsTouchesThrough);
  RunSeconds(closing.timeAnim * 2);
  EXPECT_TRUE(mask.holeLetsTouchesThrough);

  closing.Active({});
  RunSeconds(closing.timeAnim / 2);
  // Stopped halfway, so the hole has not arrived and only the stop can have let touches through
  // again.
  closing.Deactive();
  EXPECT_TRUE(mask.holeLetsTouchesThrough);
}

}  // namespace
}  // namespace game
