/*
 * Runs countdowns on an owner component and notes the real time at which each one calls back.
 * Countdowns follow game time, but the notes use the real clock, so a pause shows up as a later
 * call. Expected times are whole steps, with some slack for the frame on which a step ends.
 */
#include "foundation/countdown.h"

#include "support/engine_test.h"

namespace game {
namespace {

using testing::DoubleNear, testing::ElementsAre, testing::IsEmpty;

class CountdownTest : public EngineTest {
 protected:
  static constexpr double kSlack = 0.1;  // each step ends on a frame

  std::function<void()> Note() {
    return [this] { calls.push_back(Time::Now(Clock::Real)); };
  }
  static void Unwanted() { ADD_FAILURE() << "a later run's callback was used"; }

  Component& owner = Object::Create("Owner").Add<Component>();
  Brinebolt::Countdown countdown{owner};
  std::vector<double> calls;
};

TEST_F(CountdownTest, ItRoundsUpToWholeStepsOfGameTimeAndCanRunAgain) {
  countdown.RunRenew(2.5f, 1.f, Note());
  RunSeconds(5);
  countdown.RunRenew(1.f, 1.f, Note());
  Time::SetScale(0);
  RunSeconds(2);
  Time::SetScale(1);
  RunSeconds(2);
  // 2.5 seconds in steps of 1 take three steps, so the first call comes at 3. The second run
  // starts at 5, stands still for 2 seconds of pause and needs 1 more, which gives 8.
  EXPECT_THAT(calls, ElementsAre(DoubleNear(3, kSlack), DoubleNear(8, kSlack)));
}

TEST_F(CountdownTest, ARenewalKeepsTheSteppingAndTheFirstCallback) {
  countdown.RunRenew(3.f, 1.f, Note());
  RunSeconds(1.5f);
  countdown.RunRenew(3.f, 1.f, Unwanted);
  RunSeconds(6);
  // The renewal at 1.5 sets 3 seconds again but leaves the steps at 2, 3 and 4, so the run ends at
  // 4 and not at 4.5.
  EXPECT_THAT(calls, ElementsAre(DoubleNear(4, kSlack)));
}

TEST_F(CountdownTest, AdditionsAddUp) {
  countdown.RunAdditive(2.f, 1.f, Note());
  RunSeconds(0.5f);
  countdown.RunAdditive(2.f, 1.f, Unwanted);
  RunSeconds(6);
  EXPECT_THAT(calls, ElementsAre(DoubleNear(4, kSlack)));
}

TEST_F(CountdownTest, ARunThatIsCutShortNeverCallsBack) {
  countdown.RunRenew(1.f, 1.f, Note());
  countdown.Stop();
  // This countdown is a temporary, destroyed at the end of the statement, and its run must end
  // with it.
  Brinebolt::Countdown{owner}.RunRenew(1.f, 1.f, Note());
  RunSeconds(2);
  countdown.RunRenew(1.f, 1.f, Note());
  // Switching the owner off ends the run for good; switching it on again doesn't resume it.
  owner.GetObject().SetActive(false);
  owner.GetObject().SetActive(true);
  RunSeconds(2);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(CountdownTest, TheCallbackMayDestroyItsCountdown) {
  auto brief = std::make_unique<Brinebolt::Countdown>(owner);
  // The countdown is destroyed while its callback is still running, so Countdown must not touch
  // its own members after the call, nor run the callback from inside itself.
  brief->RunRenew(1.f, 1.f, [&] { brief.reset(); });
  RunSeconds(2);
  EXPECT_FALSE(brief);
}

}  // namespace
}  // namespace game
