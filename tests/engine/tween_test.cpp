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

TEST_F(Tweens, YoyoComesBackAndRewindRestores) {
  const Tween tween = Tween::MoveX(object, 2, 1).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
  RunSeconds(1.75f);
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  tween.Rewind();
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
}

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
  first.Delay(3).OnComplete(object, [this] { ++calls; });
  EXPECT_TRUE(second.IsActive());
  RunSeconds(1.5f);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, ASteadyStreamOfSmallTweensNeedsNoMemory) {
  const auto stroke = [this] {
    Tween::Value(object, 0, 1, 0.2f, [this](float x) { object.SetPosition({x, 0.f}); }).Ease(Ease::OutQuint);
    RunSeconds(0.5f);
  };
  stroke();
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 3; ++i) stroke();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace engine
