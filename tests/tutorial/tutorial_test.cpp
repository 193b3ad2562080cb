/*
 * Plays the tutorial scene by script and checks the step, joystick, fish, saved progress and
 * analytics events that result. StartAt writes the saved step before the scene loads, so a test
 * can begin at the step it is about. From there the tests read and move the live scene objects,
 * and a bite comes from placing the player's body on a fish rather than from steering. The waits
 * matter, because arming, being caught and passing on to the next step all take game time.
 */
#include <fmt/format.h>

#include "data/save/user_save_data.h"
#include "engine/assets/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "support/game_test.h"
#include "tutorial/actors/enemy_tutorial.h"
#include "tutorial/actors/main_character_tutorial.h"
#include "tutorial/actors/progress_bar_tutorial.h"
#include "tutorial/steps/eat_steps.h"
#include "tutorial/steps/opening_steps.h"
#include "tutorial/templates/tutorial_scene.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_step.h"

namespace game {
namespace {

int Sent(std::string_view event) { return platform::Services::Get().analytics.Count(event); }

/// The tutorial scene as the splash screen loads it, at the step that the save names.
class TutorialTest : public GameTest {
 protected:
  // The step has to be in the save before the scene comes up, because the scene takes its starting
  // step from there.
  void StartAt(int step) { Play(fmt::format("set /tutorialStep {}\nuntil scene Tutorial\nwait 0.1", step)); }
  static TutorialController& Controller() { return *TutorialController::Ins(); }
  static UserSaveData& Save() { return *UserSaveData::Ins(); }
  static MainCharacterTutorial& Player() { return *Controller().mc; }
  // 0 means that no step is running, as after the last one; the steps themselves count from 1 to
  // 11.
  static int CurrentStep() { return Controller().curTutorial ? Controller().curTutorial->Step() : 0; }

  /// Puts the player's fish, mouth first, on that fish, and lets a bite happen.
  void Touch(const EnemyTutorial& fish) {
    MainCharacterTutorial& player = Player();
    // The mouth's offset from the body, measured before the move. With a fish at (5, 2) and an
    // offset of (1, 0) the body goes to (4, 2), which puts the mouth at (5, 2).
    const Vec2 mouth = player.eatVfxPoint->Position2D() - player.GetObject().Position2D();
    player.rigid->SetPosition(fish.GetObject().Position2D() - mouth);
    driver.Wait(0.4f);
  }
};

// The pair holds the saved step and the step expected to run.
class ResumeTest : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ResumeTest, StartsAtTheSavedStepOrFromTheStart) {
  const auto [saved, expected] = GetParam();
  StartAt(saved);
  EXPECT_EQ(CurrentStep(), expected);
  // The save must be corrected too, not just the running step: a saved -3 has to read 1
  // afterwards.
  EXPECT_EQ(Save().tutorialStep, expected);
}

INSTANTIATE_TEST_SUITE_P(Counters, ResumeTest,
                         testing::Values(std::pair{1, 1}, std::pair{7, 7}, std::pair{11, 11}, std::pair{0, 1},
                                         std::pair{-3, 1}));

// The parameter is the step during which the game is closed.
class CloseTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(CloseTest, ClosingTheGameDuringAStepStartsThatStepAgain) {
  const int step = GetParam();
  Play(
      fmt::format("set /isRightJoystick true\nset /tutorialStep {}\nuntil scene Tutorial\nwait 1\nrestart\n"
                  "until scene Tutorial\nwait 0.1",
                  step));
  EXPECT_EQ(CurrentStep(), step);
  EXPECT_TRUE(Controller().curTutorial->GetObject().IsActive());
  // The side was set before the first start, so it has to survive the restart along with the step.
  EXPECT_TRUE(Save().isRightJoystick);
  EXPECT_FALSE(Controller().leftJoystick->GetObject().IsActive());
}

// Range leaves out its end, so this runs steps 1 to 11. 12 is what the save holds once the
// tutorial is over.
INSTANTIATE_TEST_SUITE_P(EveryStep, CloseTest, testing::Range(1, 12));

TEST_F(TutorialTest, TheSideChosenInTheSecondStepGivesTheJoystick) {
  StartAt(2);
  Play(
      "until Step2Next\nwait 2.2\ntap Step2Next\nuntil Step2Next\nwait 2.2\ntap Step2Next\n"
      "until tappable RightHand\ntap RightHand\ntap Confirm\nwait 0.2");
  EXPECT_TRUE(Save().isRightJoystick);
  EXPECT_EQ(Sent("tutorial_finley"), 2);
  EXPECT_EQ(Sent("tutorial_joystick_choose"), 1);
  EXPECT_EQ(Sent("tutorial_joystick_select"), 1);
  EXPECT_EQ(CurrentStep(), 3);
  // The joysticks are looked at a second into step 3, not at the moment the step begins.
  Play("wait 1");
  EXPECT_TRUE(Controller().rightJoystick->GetObject().IsActive());
  EXPECT_FALSE(Controller().leftJoystick->GetObject().IsActive());
  EXPECT_EQ(Player().joystick.Get(), Controller().rightJoystick.Get());
}

TEST_F(TutorialTest, TheGuideSpeaksTheLanguageOfTheSave) {
  // The language has to be in the save before the scene loads and the step takes its lines.
  Play("set /userInfo/idxLanguage 2");
  StartAt(1);
  const auto& lines = Scene::Find<TutorialStep1>(true)->content;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(engine::Strings::Locale(), "de");
  EXPECT_EQ(lines.front(), engine::Strings::Get("tutorial.opening_1"));
  // The comparison above would also hold if both sides came from the wrong language, so a fixed
  // German word settles it.
  EXPECT_THAT(lines.front(), testing::StartsWith("Willkommen"));
}

TEST_F(TutorialTest, TheHintOverAFishAtTheSideOfTheScreenStaysClearOfItsEdgeAndPointsAtTheFish) {
  StartAt(5);
  Play("wait 1.5");
  const auto& step = *Scene::Find<TutorialStep5>(true);
  ASSERT_TRUE(step.conversationGroup->GetObject().IsActive());
  // The middle of the screen's left edge, in world units. A bubble centred over a fish there would
  // hang half outside the screen.
  const Vec2 side = engine::Camera::Main()->ScreenToWorld({0.f, driver.Options().screenSize.y / 2.f});
  Player().rigid->SetPosition(side);
  driver.Frame();
  driver.Frame();

  const Rect bubble = step.conversationGroup->ScreenRect();
  EXPECT_GE(bubble.min.x, 8.f);  // pixels
  const Rect tail = ui::RectOf(*step.conversationGroup->GetObject().FindChild("Tail")).ScreenRect();
  // The bubble is pushed inwards while the fish stays at the edge, so the tail has to sit left of
  // the bubble's middle to point at it.
  EXPECT_LT(tail.Center().x, bubble.Center().x);
}

TEST_F(TutorialTest, AFishIsEatenOnceAndOnlyOnceItIsArmed) {
  StartAt(9);
  auto& step = *Scene::Find<TutorialStep9>(true);
  EnemyTutorial& fish = *step.fishPointDisplay.front();
  ASSERT_TRUE(fish.IsArmed());
  Touch(fish);
  EXPECT_FALSE(fish.GetObject().IsActive());
  EXPECT_EQ(step.totalFishEatCount, 1);
  // The bar has three points, so this fish fills the last one.
  EXPECT_EQ(Controller().progressBarObj->Get<ProgressBarTutorial>()->curProgress, 3);
  Play("wait 2");
  EXPECT_EQ(CurrentStep(), 10);
}

TEST_F(TutorialTest, AFishOnItsWayInCannotBeEatenSoTheMealAlwaysEnds) {
  StartAt(5);
  auto& step = *Scene::Find<TutorialStep5>(true);
  Play("wait 1");
  EnemyTutorial& early = *step.fishPointDisplay.front();
  // A second into the step the fish is still on its way. If it were armed already, the touch below
  // would prove nothing.
  ASSERT_FALSE(early.IsArmed());
  Touch(early);
  EXPECT_TRUE(early.GetObject().IsActive());

  // With the waits before it and the touch, this makes 0.1 + 1 + 0.4 + 1.2 = 2.7 seconds since the
  // scene came up, by which time the fish must be armed.
  Play("wait 1.2");
  for (const auto& fish : step.fishPointDisplay) Touch(*fish);
  // The full count shows that the early touch neither used up a fish nor counted one twice.
  EXPECT_EQ(step.totalFishEatCount, static_cast<int>(step.fishPointDisplay.size()));
  Play("wait 2");
  EXPECT_EQ(CurrentStep(), 6);
  // Sent once for the whole meal, not once for each fish.
  EXPECT_EQ(Sent("tutorial_eat"), 1);
}

TEST_F(TutorialTest, BeingCaughtBringsBackTheEatenFishAndEatingThemAllGrows) {
  StartAt(7);
  auto& step = *Scene::Find<TutorialStep7>(true);
  std::vector<Ref<EnemyTutorial>> small, big;
  // Fish below level 2 are the ones to eat; the others catch the player.
  for (const auto& fish : step.fishPointDisplay) (fish->level < 2 ? small : big).push_back(fish);
  ASSERT_EQ(step.countNeedPassTut, static_cast<int>(small.size()));
  // One is eaten before the player is caught, and another is touched while it is caught.
  ASSERT_GE(small.size(), 2u);
  ASSERT_FALSE(big.empty());
  Play("wait 2.2");
  ASSERT_TRUE(Player().joystick);

  Touch(*small[0]);
  EXPECT_FALSE(small[0]->GetObject().IsActive());
  EXPECT_EQ(step.totalFishEatCount, 1);

  Touch(*big[0]);
  EXPECT_TRUE(step.isDead);
  // Being caught takes the count from 1 back to 0, so the fish eaten before has to be eaten again.
  EXPECT_EQ(step.totalFishEatCount, 0);
  EXPECT_FALSE(Player().joystick);
  EXPECT_EQ(Sent("tutorial_eaten"), 1);

  // Caught, it eats nothing: the small fish stays, uncounted.
  Touch(*small[1]);
  EXPECT_TRUE(small[1]->GetObject().IsActive());
  EXPECT_EQ(step.totalFishEatCount, 0);

  // The two touches above took 0.4 seconds each, so the player must be free again at the latest
  // 2.4 seconds after the first of them began.
  Play("wait 1.6");
  EXPECT_FALSE(step.isDead);
  EXPECT_TRUE(small[0]->GetObject().IsActive());
  EXPECT_TRUE(Player().joystick);

  for (const auto& fish : small) Touch(*fish);
  EXPECT_EQ(Sent("tutorial_grow_up"), 1);
  // The big fish stop colliding at once but vanish later: they are still there after the next 3
  // seconds and gone after 3 more.
  for (const auto& fish : big) EXPECT_FALSE(fish->coll->IsEnabled());
  Play("wait 3");
  EXPECT_NEAR(Player().GetObject().LocalScale().x, TutorialStep7::kGrownScale, 0.01f);
  EXPECT_EQ(CurrentStep(), 8);
  for (const auto& fish : big) EXPECT_TRUE(fish->GetObject().IsActive());
  Play("wait 3");
  for (const auto& fish : big) EXPECT_FALSE(fish->GetObject().IsActive());
}

TEST_F(TutorialTest, TheLastStepCountsTwelveAndTheButtonEntersTheFirstLevel) {
  StartAt(11);
  Play("until tappable TutorialResult/Play");
  // One past the last step marks the tutorial as done, and no step runs any more.
  EXPECT_EQ(Save().tutorialStep, 12);
  EXPECT_EQ(CurrentStep(), 0);
  Play("tap TutorialResult/Play\nuntil scene Game");
  EXPECT_EQ(Sent("tutorial_continue"), 1);
}

TEST_F(TutorialTest, AQuickTapInTheFirstFrameCannotPressTheHiddenResultButton) {
  // Down and up within one frame, as a tap does during the hitch of the scene load.
  Play("until scene Tutorial\ntap TutorialResult/Play\nwait 1");
  EXPECT_EQ(Scene::Name(), "Tutorial");
  EXPECT_EQ(CurrentStep(), 1);
  EXPECT_EQ(Sent("tutorial_continue"), 0);
}

TEST_F(TutorialTest, TheBarShowsTheReachedPoints) {
  StartAt(1);
  ProgressBarTutorial& bar = *Controller().progressBarObj->Get<ProgressBarTutorial>();
  ASSERT_EQ(bar.progressPoints.size(), 3u);
  // The progress is set by hand, and the bar shows it only after UpdateProgress. With 2, points 0
  // and 1 are reached and point 2 is not.
  bar.curProgress = 2;
  bar.UpdateProgress();
  for (std::size_t index = 0; index < 3; ++index) {
    const bool reached = index < 2;
    const auto& point = bar.progressPoints[index];
    EXPECT_EQ(point.enable->IsActive(), reached) << index;
    EXPECT_EQ(point.disable->IsActive(), !reached) << index;
    EXPECT_EQ(point.slider->Value(), reached ? 1.f : 0.f) << index;
  }
}

}  // namespace
}  // namespace game
