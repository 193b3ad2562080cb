/*
 * Runs tweens against simulated time and checks where the object ends up and how often the
 * callbacks fire. The fixture offers one object at x = 0 and a call counter. The tests cover
 * timing, the life of handles and owners, memory use, and the difference between delays on game
 * time and on real time.
 */
#include "engine/tween/tween.h"

#include "support/allocations.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Tweens : EngineTest {
  float X() const { return object.Position().x; }
  Object& object = Object::Create("A");
  int calls = 0;
};

// The object is moved to 2 during the delay. Half a second into the move it is at 3, midway from 2
// to 4; a start read at creation would give 2.
TEST_F(Tweens, ReadsItsStartAfterTheDelayAndCompletesOnce) {
  Tween::MoveX(object, 4, 1).Ease(Ease::Linear).Delay(1).OnComplete(object, [this] { ++calls; });
  RunSeconds(0.5f);
  object.SetPosition({2.f, 0.f});
  RunSeconds(1);
  EXPECT_NEAR(X(), 3, 1e-3);
  RunSeconds(2);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(calls, 1);
}

// One pass takes 2 seconds: the move with the scale beside it, the pause, then the callback. After
// 2.5 seconds the second pass is halfway through its move, at 1.
TEST_F(Tweens, ALoopingSequenceReplaysItsStepsAndCallbacks) {
  Tween::Sequence(object)
      .Append(Tween::MoveX(object, 2, 1).Ease(Ease::Linear))
      .Join(Tween::Scale(object, 3.f, 0.5f))
      .AppendInterval(1)
      .AppendCallback(object, [this] { ++calls; })
      .Loops(2);
  RunSeconds(1.5f);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(object.LocalScale().x, 3);
  RunSeconds(1);
  EXPECT_NEAR(X(), 1, 1e-3);
  EXPECT_EQ(calls, 1);
  RunSeconds(5);
  EXPECT_EQ(calls, 2);
}

// At 1.75 seconds the way back is three quarters done, which leaves 0.5. Rewinding also stops the
// tween, since x is still 0 a second later.
TEST_F(Tweens, YoyoComesBackAndRewindRestores) {
  const Tween tween = Tween::MoveX(object, 2, 1).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
  RunSeconds(1.75f);
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  tween.Rewind();
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
}

// Both calls are due at the same moment, so the second must be dropped although its time has come.
TEST_F(Tweens, KillAllFromACallbackSparesOnlyTheProtected) {
  Tween::CallAfter(object, 1, [] { Tween::KillAll(); });
  Tween::CallAfter(object, 1, [] { FAIL(); });
  Tween::CallAfter(object, 2, [this] { ++calls; }).Protected();
  RunSeconds(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AnEndedHandleStaysEndedWhenItsStateServesAnother) {
  const Tween first = Tween::MoveX(object, 1, 0.1f);
  RunSeconds(0.5f);
  const Tween second = Tween::MoveX(object, 5, 1).Ease(Ease::Linear);
  EXPECT_FALSE(first.IsActive());
  first.Kill();
  // If the old handle reached the second tween, the delay would keep x from getting to 5 in time
  // and the callback would be counted.
  first.Delay(3).OnComplete(object, [this] { ++calls; });
  EXPECT_TRUE(second.IsActive());
  RunSeconds(1.5f);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, ASteadyStreamOfSmallTweensNeedsNoMemory) {
  Object& other = Object::Create("B");
  const auto stroke = [this, &other] {
    Tween::Value(object, 0, 1, 0.2f, [this](float x) { object.SetPosition({x, 0.f}); }).Ease(Ease::OutQuint);
    // Positions, scales and colours too, though their maths types do not promise to copy without throwing.
    Tween::Scale(other, Vec3(2.f), 0.2f);
    Tween::Move(other, Vec2(3.f, 1.f), 0.2f);
    RunSeconds(0.5f);
  };
  // The first round may allocate. Each round outlasts its 0.2 second tweens, so the next one can
  // reuse what they held.
  stroke();
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 3; ++i) stroke();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(other.LocalScale(), Vec3(2.f));
  EXPECT_EQ(other.Position2D(), Vec2(3.f, 1.f));
}

TEST_F(Tweens, WithRoomMadeForThemManyTweensStartAtOnceWithoutMemory) {
  constexpr int kMany = 40;
  std::vector<Ref<Object>> targets;
  for (int i = 0; i < kMany; ++i) targets.emplace_back(&Object::Create("T"));
  Tween::MakeRoom(kMany);
  // Counted after the objects and the room are made, so that just the starting and running of the
  // tweens is measured.
  const std::size_t before = AllocationCount();
  for (const auto& target : targets) Tween::MoveX(target, 2, 0.5f);
  RunSeconds(1);
  EXPECT_EQ(AllocationCount(), before);
  for (const auto& target : targets) EXPECT_EQ(target->Position().x, 2);
}

TEST_F(Tweens, ADelayedCallToAKeptCallbackUsesThatCallback) {
  const Callback<> kept{object, [this] { ++calls; }};
  Tween::CallAfter(object, 1, kept);
  RunSeconds(1.5f);
  Tween::CallAfterReal(object, 1, kept);
  RunSeconds(0.5f);
  EXPECT_EQ(calls, 1);
  RunSeconds(1);
  EXPECT_EQ(calls, 2);
  // It still ends with the owner that the tween was given.
  Object& shortLived = Object::Create("C");
  // The callback's own owner is still alive here; it is the end of the tween's owner that cancels
  // the call.
  Tween::CallAfter(shortLived, 1, kept);
  shortLived.Destroy();
  RunSeconds(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, AHitchAdvancesTheRealClocksDelaysNoFurtherThanTheGamesTime) {
  // A delay in real time gives the game the time to finish what it does meanwhile, a bite or a fall, on game time.
  Tween::CallAfterReal(object, 1, [this] { ++calls; });
  Tween::MoveX(object, 1, 1).Ease(Ease::Linear);
  RunFrames(1);
  // One frame of 3 seconds would finish both if it counted in full. The checks below show that the
  // two frames together advance the clocks by at least 0.1 but less than 0.2 seconds.
  RunFrames(1, 3.f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.8f);
  EXPECT_EQ(calls, 0);
  EXPECT_LT(X(), 1.f);
  RunSeconds(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(X(), 1.f);
  // While the game is paused, real time still runs at the pace of the frames.
  Time::SetScale(0);
  Tween::CallAfterReal(object, 1, [this] { ++calls; });
  RunSeconds(1.1f);
  EXPECT_EQ(calls, 2);
  Time::SetScale(1);
}

}  // namespace
}  // namespace engine
