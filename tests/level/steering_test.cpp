/*
 * Steers the fish in a running level through simulated touches and key presses, and reads the
 * outcome mainly from the velocity of its body. Start chooses the control scheme, enters the level
 * by script and then keeps references to the fish and the controls. After that a test changes the
 * input, lets at least one frame pass and checks, because the input takes effect as frames run.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/user_save_data.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/input/variable_joystick.h"
#include "level_ui/controls/ui_game_control.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Input;

/// The third level, played with a finger on the real controls. Points are screen pixels from the bottom left.
class SteeringTest : public GameTest {
 protected:
  // The scheme goes into the save before the scripted entry, so that the level opens with it. The
  // fish and the controls are looked up last, once Dash can be tapped and the level is there.
  void Start(bool swipe) {
    UserSaveData::Ins()->isSwipeControl = swipe;
    Play(
        "set /tutorialStep 99\nset /curLevel 3\nuntil scene Lobby\ntap Play\nuntil tappable PreBooster/Play\n"
        "tap PreBooster/Play\nuntil tappable Dash\n");
    fish = GameController::Ins()->MainChar();
    control = Scene::Find<UIGameControl>();
  }
  // Pass the same flag as to Start: with swiping on, the right joystick's object is inactive.
  VariableJoystick& Stick(bool swipe) const {
    return *(swipe ? control->swipeJoystick : control->rightJoystick).As<VariableJoystick>();
  }

  Ref<MainCharacter> fish;
  Ref<UIGameControl> control;
};

TEST_F(SteeringTest, TheFishAnswersTheStickInTheFrameThatMovedItAndTheStickStaysWhereItWasPressed) {
  Start(false);
  VariableJoystick& stick = Stick(false);
  Input::PointerDown(0, {150.f, 250.f});
  driver.Frame();
  const Vec2 pressed = stick.background->AnchoredPosition();
  Input::PointerMove(0, {250.f, 250.f});
  driver.Frame();
  EXPECT_GT(fish->Rigid()->velocity.x, 0.f);
  EXPECT_TRUE(fish->facingRight);
  // The press was at x 150, so going from 250 to 50 crosses from 100 pixels right of it to 100
  // left. Both velocity and facing must turn round within this one frame.
  Input::PointerMove(0, {50.f, 250.f});
  driver.Frame();
  EXPECT_LT(fish->Rigid()->velocity.x, 0.f);
  EXPECT_FALSE(fish->facingRight);
  Input::PointerUp(0, {50.f, 250.f});
  driver.Frame();
  EXPECT_EQ(fish->Rigid()->velocity, Vec2());
  EXPECT_EQ(stick.background->AnchoredPosition(), pressed);
  EXPECT_TRUE(stick.background->GetObject().IsActive());
}

TEST_F(SteeringTest, ASwipeTrailsTheFingerAndAFingerAtRestStillSteers) {
  Start(true);
  VariableJoystick& stick = Stick(true);
  EXPECT_FALSE(control->rightJoystick->GetObject().IsActive());
  Input::PointerDown(0, {270.f, 300.f});
  driver.Frame();
  const Vec2 pressed = stick.background->AnchoredPosition();
  for (int i = 1; i <= 20; ++i) {
    // Twenty frames of 15 pixels take the finger from x 270 to 570, far enough to drag the stick's
    // background along.
    Input::PointerMove(0, {270.f + 15.f * static_cast<float>(i), 300.f});
    driver.Frame();
  }
  EXPECT_GT(stick.background->AnchoredPosition().x, pressed.x);  // it has followed the finger
  driver.Wait(0.5f);                                             // the finger rests
  // No pointer event arrives during the wait, so the speed has to come from the finger still being
  // held. At least half of curSpeed is asked for, with 0.01 allowed for rounding.
  EXPECT_GT(fish->Rigid()->velocity.x, 0.5f * fish->curSpeed - 0.01f);
  Input::PointerUp(0, {570.f, 300.f});
  driver.Frame();
  EXPECT_EQ(fish->Rigid()->velocity, Vec2());
}

TEST_F(SteeringTest, AKeyLetGoWhileTheLevelIsAwayLeavesTheFishStill) {
  Start(false);
  // Runs a frame after each key change, so that a press and its release never fall into the same
  // frame.
  const auto press = [this](engine::Key key, bool isDown) { Input::SetKey(key, isDown), driver.Frame(); };
  // Entry i here is undone by entry i of backs, so the two lists must keep the same length and
  // order.
  const std::vector<std::pair<std::string, std::function<void()>>> aways{
      {"under the pause panel", [&] { press(engine::Key::Escape, true), press(engine::Key::Escape, false); }},
      {"in the background", [this] { driver.SetFocus(false); }},
      {"through a restart", [this] { Play("tap Pause\ntap UiPause/Restart"); }},
  };
  const std::vector<std::function<void()>> backs{
      [this] { Play("tap UiPause/Resume"); },
      [this] { driver.SetFocus(true); },
      [this] { Play("until tappable Pause\nwait 2"); },
  };
  for (std::size_t i = 0; i < aways.size(); ++i) {
    SCOPED_TRACE(aways[i].first);
    press(engine::Key::D, true);
    driver.Wait(0.3f);
    EXPECT_GT(fish->Rigid()->velocity.x, 0.f);
    aways[i].second();
    driver.Wait(0.5f);
    // The release falls between leaving and coming back. A direction remembered from before would
    // still move the fish in the checks below.
    press(engine::Key::D, false);
    backs[i]();
    driver.Wait(0.5f);
    // Fetched again because a restart may have put another fish in place of the one that Start
    // found.
    fish = GameController::Ins()->MainChar();
    EXPECT_EQ(fish->Rigid()->velocity, Vec2());
    EXPECT_EQ(Stick(false).Direction(), Vec2());
  }
}

}  // namespace
}  // namespace game
