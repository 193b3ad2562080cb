/*
 * Tries the interface widgets on a canvas of its own, by scripted taps and drags as well as direct
 * calls, and then reads what they show. Countdown ends and switch flips are collected in the
 * fixture, so that a test can prove that an event came once, or not at all. The driver advances
 * the frames, and the waits are chosen to fall between the moments at which a widget changes. Some
 * tests stop game time or change the screen size to see whether a widget still follows.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/button_anim.h"
#include "foundation/widgets/canvas_dynamic_size.h"
#include "foundation/widgets/ui_countdown.h"
#include "level/game_event.h"
#include "startup/ads/max_ads.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Input;
using playtest::Driver;
using testing::ElementsAre;

class WidgetsTest : public GameTest {
 protected:
  WidgetsTest() { driver.SkipFirstScene(); }

  // Gives either kind of countdown the same label, format and completion counter.
  template <class T>
  T& AddCountdown() {
    auto& countdown = screen.Add<T>();
    countdown.Use(*kit::Value(screen, "Time"), UICountdownExt::TimeFormat::mm_ss);
    countdown.onCountdownDone.Add(countdown, [this] { ++completions; });
    return countdown;
  }

  // Declared before noteFlip, which takes it as its owner and is therefore initialised after it.
  Object& screen = Object::Create("Screen", {}, [](Object& root) { kit::Canvas(root); });
  int completions = 0;
  std::vector<bool> flips;
  Callback<bool> noteFlip{screen, [this](bool isOn) { flips.push_back(isOn); }};
};

TEST_F(WidgetsTest, ADigitalCountdownTicksWarnsAndReportsOnce) {
  auto& countdown = AddCountdown<UIDigitalCountdown>();
  countdown.warningTime = 2;
  countdown.warningColorTxt = kit::kBad;
  countdown.SetUpAndRun(1);
  // The second argument adds to what is left: 1 + 2 makes the 00:03 below, which is still above
  // the warning time.
  countdown.SetUpAndRun(2, true);
  EXPECT_EQ(countdown.cdValueTxt->GetText(), "00:03");
  EXPECT_EQ(countdown.cdValueTxt->GetColor(), kit::kInk);
  // 1.5 seconds are left of the 3. The text rounds up to 00:02, and the warning colour is already
  // on.
  driver.Wait(1.5f);
  EXPECT_EQ(countdown.cdValueTxt->GetText(), "00:02");
  EXPECT_EQ(countdown.cdValueTxt->GetColor(), kit::kBad);
  // 3.2 seconds have now passed, just beyond the end.
  driver.Wait(1.7f);
  EXPECT_EQ(completions, 1);

  // Starting with nothing to count reports no completion.
  countdown.SetUpAndRun(0);
  driver.Wait(2);
  // On a hidden screen the text is still set, but the time does not run, so it stays at 00:01.
  screen.SetActive(false);
  countdown.SetUpAndRun(1);
  driver.Wait(2);
  EXPECT_EQ(countdown.cdValueTxt->GetText(), "00:01");
  EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, AClassicCountdownDrainsItsMaskAndHoldsItsButton) {
  auto& countdown = AddCountdown<UIClassicCountdown>();
  countdown.btn = kit::Button(screen, "Skill", "common.ok");
  countdown.maskCdImg = kit::Wash(screen, "Mask", {})->Filled(ui::Fill::Clockwise);
  countdown.hideValuetxtWhenDone = true;
  countdown.SetUpAndRun(2);
  // Half a second of two is left, which shows as 00:01 and leaves a quarter of the mask.
  Play("wait 1.5\nexpect Time 00:01");
  EXPECT_NEAR(countdown.maskCdImg->FillAmount(), 0.25f, 0.02f);
  EXPECT_FALSE(countdown.btn->IsInteractable());
  driver.Wait(0.6f);
  EXPECT_TRUE(countdown.btn->IsInteractable());
  EXPECT_FALSE(Driver::Find("Time") || Driver::Find("Mask"));

  // The label is optional: the countdown must still finish, and report it once, without one.
  countdown.cdValueTxt = nullptr;
  countdown.SetUpAndRun(1);
  driver.Wait(3);
  EXPECT_EQ(completions, 2);
}

TEST_F(WidgetsTest, ASwitchSlidesDuringAPauseAndReportsEachFlip) {
  const auto control = kit::Switch(screen, "Music");
  // Setting the starting state is not a flip, so the callback stays silent until the first tap.
  control->SetUp(false, noteFlip);
  // The knob has to slide although game time stands still.
  Time::SetScale(0);
  Play("tap Music\nwait 0.3\nexpect Music On");
  EXPECT_LT(engine::Distance(control->switchTrans->Position2D(), control->onSwitch.startTrans->Position2D()), 0.1f);
  EXPECT_EQ(control->bgImg->GetColor(), control->onSwitch.bgColor);
  Play("tap Music\nexpect Music Off");
  EXPECT_THAT(flips, ElementsAre(true, false));
}

TEST_F(WidgetsTest, ARoundSwitchShowsExactlyOnePicture) {
  kit::RoundSwitch(screen, "Sound", "ui/icon_sound")->SetUp(true, noteFlip);
  // One picture is shown and the other hidden, and the tap swaps them.
  EXPECT_TRUE(Driver::Find("Sound/On") && !Driver::Find("Sound/Off"));
  Play("tap Sound");
  EXPECT_TRUE(!Driver::Find("Sound/On") && Driver::Find("Sound/Off"));
  EXPECT_THAT(flips, ElementsAre(false));
}

TEST_F(WidgetsTest, AButtonGrowsUnderTheFingerUnlessItIsOutOfUseAndNeverSticks) {
  const auto button = kit::Make<ui::Button>(screen, "Button", {200, 200});
  Object& object = button;
  // Starts from a scale other than 1 to show that the growth is relative: a tenth more than 2 is
  // 2.2.
  object.SetLocalScale(2.f);
  button.Add<ButtonAnim>();
  // Touches the middle of the screen, where the button lies, and waits long enough for the change
  // of scale to end.
  const auto scaleAfter = [&](auto touch) {
    touch(0, engine::Screen::Size() / 2.f);
    driver.Wait(0.25f);
    return object.LocalScale().x;
  };
  EXPECT_FLOAT_EQ(scaleAfter(Input::PointerDown), 2.2f);
  EXPECT_FLOAT_EQ(scaleAfter(Input::PointerUp), 2.f);

  scaleAfter(Input::PointerDown);
  // Switched off in the middle of a press, the button must go back to its own scale and not stay
  // enlarged.
  object.SetActive(false);
  EXPECT_FLOAT_EQ(scaleAfter(Input::PointerUp), 2.f);

  object.SetActive(true);
  button->SetInteractable(false);
  EXPECT_FLOAT_EQ(scaleAfter(Input::PointerDown), 2.f);
}

TEST_F(WidgetsTest, AnAreaMakesWayForTheBanner) {
  const auto area = kit::BannerSafeArea(screen);
  area.GetObject().Get<CanvasDynamicSize>()->factorScale = 1.f;
  MAXAds::heightBanner = 50.f;
  // The banner's 50 units turn into a different inset on each screen: 125 at a height of 2400 and
  // 120 at 1600.
  for (const auto& [screenHeight, inset] : {std::pair{2400.f, 125.f}, {1600.f, 120.f}}) {
    engine::Screen::SetSize({1080, screenHeight});
    // Sent after the size has changed, so that the area is measured on the new screen.
    GameEvent::OnBannerAds(true);
    // A negative top offset moves the upper edge of the area down.
    EXPECT_NEAR(area->OffsetMax().y, -inset, 0.01f);
  }
  GameEvent::OnBannerAds(false);
  EXPECT_NEAR(area->OffsetMax().y, 0, 0.01f);
}

TEST_F(WidgetsTest, TabsStartOnTheFirstAndScrolledButtonsCanBeTapped) {
  const auto bar = kit::TabBar(screen, "Tabs");
  const auto first = kit::Tab(bar, "First", "common.yes");
  // The second tab alone reports its changes, so one flip is expected even though the first tab
  // changes as well.
  kit::Tab(bar, "Second", "common.no").OnChange(screen, noteFlip);
  const auto list = kit::ScrollColumn(screen, "List").AlongBottom(600);
  for (int i = 0; i < 8; ++i) {
    // Reuses the counter to hold the index of the tapped button, so 7 at the end means that the
    // last one was reached.
    kit::Button(list->Content(), fmt::format("Item{}", i), "common.ok").OnClick(screen, [this, i] { completions = i; });
  }
  EXPECT_TRUE(first->IsOn());
  // The drag scrolls the last button into view, and the wait lets the list come to rest before the
  // tap.
  Play("wait 0.1\ntap Second\ndrag 270 940 270 300 0.3\nwait 2\ntap Item7");
  EXPECT_FALSE(first->IsOn());
  EXPECT_THAT(flips, ElementsAre(true));
  EXPECT_EQ(completions, 7);
}

}  // namespace
}  // namespace game
