#include "engine/host/pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(PacerTest, FramesKeepToEvenStepsUnlessTheyFallAWholeStepBehind) {
  const Pacer::Clock::time_point due{1000ms};
  constexpr Pacer::Clock::duration kStep = 16ms;
  struct Case {
    Pacer::Clock::duration now;  // after the last due time
    Pacer::Clock::duration next;
  };
  for (const auto& [now, next] : {
           Case{4ms, 16ms},   // early: waits for its time
           Case{16ms, 16ms},  // on time
           Case{20ms, 16ms},  // late: shown at once, and the frame after keeps its own time
           Case{32ms, 16ms},  // a whole step late, and no more
           Case{33ms, 33ms},  // further behind: the steps start again from now
           Case{90ms, 90ms},
       }) {
    EXPECT_EQ(Pacer::NextDue(due, due + now, kStep), due + next) << (now / 1ms) << " ms after the last due time";
  }
}

TEST(PacerTest, TheFirstFrameIsShownAtOnceAndTheNextWhenItIsDue) {
  Pacer pacer;
  const auto before = Pacer::Clock::now();
  pacer.WaitForNextFrame(10s);
  EXPECT_LT(Pacer::Clock::now() - before, 5s);
  pacer.WaitForNextFrame(30ms);
  EXPECT_GE(Pacer::Clock::now() - before, 30ms);
}

}  // namespace
}  // namespace engine
