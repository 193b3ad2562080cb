/*
 * Feeds simulated fingers, keys and typing to the controls and checks which of them respond.
 * Positions are in canvas units around the centre of the screen. Buttons, toggles and text fields
 * write what they report into one shared list, so a test can check both what was heard and in
 * which order. Many tests stack controls on top of each other, so that the entry in the list tells
 * which one received the touch.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/inverse_mask.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/view_container.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class PointerTest : public UiTest {
 protected:
  // The name is copied into the callback, which outlives this call. The button covers 100 units to
  // each side of its centre.
  Button& AddButton(Object& parent, const std::string& name, Vec2 at = {}) {
    auto& button = AddRect(parent, name).Centered({200, 200}, at).Add<Button>();
    return button.OnClick(button, [this, name] { clicks.push_back(name); });
  }
  // The stick takes touches over 400 units, but its base is 200 wide, so a finger 100 units from
  // the centre means full deflection. The frame lets the layout settle before a test touches it.
  Joystick& AddJoystick(Vec2 at) {
    auto& stick = AddRect(canvas, "Stick").Centered({400, 400}, at).Add<Joystick>();
    stick.background = AddRect(stick.GetObject(), "Base").Centered({200, 200});
    stick.handle = AddRect(*stick.background, "Knob");
    RunFrames(1);
    return stick;
  }

  std::vector<std::string> clicks;
};

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
  AddButton(canvas, "A");
  AddButton(canvas, "B", {300, 0});
  // A press on one button and a release on another count for neither.
  Press({0, 0}), Lift({300, 0});
  Press({0, 500}), Lift({0, 0});
  // Releasing all input cancels the press rather than completing it.
  Press({0, 0}), Input::ReleaseAll(), RunFrames(1);
  EXPECT_THAT(clicks, IsEmpty());
  // The finger may leave the button in between, as long as it comes back before the release.
  Press({0, 0}), Move({0, 500}), Lift({90, 90});
  EXPECT_THAT(clicks, ElementsAre("A"));
}

// The second tap is swallowed by the cover and adds nothing. The third passes the front canvas,
// whose group no longer blocks, and the fourth passes the middle one too, as its group is faded to
// nothing.
TEST_F(PointerTest, TheFrontCanvasWinsAndOnlyBlockersCover) {
  Object& front = AddCanvas("Front", 1);
  AddButton(AddCanvas("Back", -1), "Back");
  AddButton(canvas, "Middle");
  auto& cover = AddRect(front, "Cover").Stretch().Add<Image>(Color());
  Tap({});
  cover.BlockTouches();
  Tap({});
  front.Add<CanvasGroup>().blocksTouches = false;
  Tap({});
  canvas.Add<CanvasGroup>(0.f);
  Tap({});
  EXPECT_THAT(clicks, ElementsAre("Middle", "Middle", "Back"));
}

TEST_F(PointerTest, TheBackKeyPressesTheTopmostBackButtonThatNothingCovers) {
  const auto escape = [this] { Input::SetKey(Key::Escape, true), RunFrames(1), Input::SetKey(Key::Escape, false); };
  // Set to the side, so that the plain button in the middle does not cover it.
  AddButton(AddCanvas("Lower", -1), "Lower", {-300, 0}).answersBack = true;
  auto& upper = AddButton(canvas, "Upper", {300, 0});
  AddButton(canvas, "Plain");
  // Upper lies in front but does not answer the key yet, so Lower gets it.
  escape();
  upper.answersBack = true;
  escape();
  upper.GetObject().SetActive(false);
  escape();
  // A dialog without a close button over them all keeps the key from the others.
  AddRect(AddCanvas("Question", 1), "Dim").Stretch().Add<Image>(Color()).BlockTouches();
  escape();
  EXPECT_THAT(clicks, ElementsAre("Lower", "Upper", "Lower"));
}

TEST_F(PointerTest, ADialogOnItsWayInTakesTouchesFromItsFirstFrameButItsFadedButtonsDoNot) {
  AddButton(canvas, "Below");
  Object& dialog = AddCanvas("Dialog", 1);
  dialog.Add<PointerTrigger>();
  AddButton(dialog, "Inside");
  auto& view = dialog.Add<ViewContainer>();
  view.Animate(dialog, Transition::Fade());
  view.showSeconds = 1000.f;  // so that it stays faded to nothing through the taps
  // The hidden dialog stays active, so the taps show that being hidden is enough to let them
  // through.
  view.deactivateWhenHidden = false;
  view.SetVisibility(Visibility::Hidden);
  Tap({});
  view.Show();
  // Neither button hears this tap: the dialog already takes it from the one below, while its own
  // is still faded out.
  Tap({});
  view.SetVisibility(Visibility::Visible);
  Tap({});
  view.Hide();
  view.SetVisibility(Visibility::Hidden);
  Tap({});
  EXPECT_THAT(clicks, ElementsAre("Below", "Inside", "Below"));
}

TEST_F(PointerTest, AButtonOutOfUseStillSwallowsTheTouch) {
  AddButton(canvas, "Under");
  auto& over = AddButton(canvas, "Over");
  over.SetInteractable(false);
  Tap({});
  over.SetInteractable(true);
  // Disabling the component must swallow the touch just as making it not interactable does.
  over.SetEnabled(false);
  Tap({});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, MasksClipTouchesAndASpotlightLetsThemThroughItsHole) {
  auto& window = AddRect(canvas, "Window").Centered({100, 400});
  window.Add<Mask>();
  AddButton(window, "Clipped");
  // Inside the button, which reaches to 100, but outside the window, which ends at 50.
  Tap({80, 0});
  EXPECT_THAT(clicks, IsEmpty());

  auto& spot = AddRect(canvas, "Spot").Stretch().Add<InverseMask>(Color());
  spot.holes = {AddRect(canvas, "Hole")};
  // The hole is round with a radius of 50. This point is within its square but about 64 from its
  // centre, so the spotlight still covers it; (0, 45) below is inside.
  Tap({45, 45});
  EXPECT_THAT(clicks, IsEmpty());
  spot.holeLetsTouchesThrough = false;  // a hole that is still closing in
  Tap({0, 45});
  EXPECT_THAT(clicks, IsEmpty());
  spot.holeLetsTouchesThrough = true;
  Tap({0, 45});
  EXPECT_THAT(clicks, ElementsAre("Clipped"));
}

/// A control that its own start takes off the screen, as a scene's start hides what waits for later.
class HiddenWhenStarted : public Component {
  void OnStart() override { GetObject().SetActive(false); }
};

TEST_F(PointerTest, AQuickTapInTheFirstFrameFindsTheNewControlsStarted) {
  AddButton(canvas, "Below");
  AddButton(canvas, "Hidden").GetObject().Add<HiddenWhenStarted>();
  // Press and release both arrive before the first frame, so the hidden button must be started,
  // and thereby gone, before the touch looks for its target.
  Input::PointerDown(0, ToScreen({})), Input::PointerUp(0, ToScreen({})), RunFrames(1);
  EXPECT_THAT(clicks, ElementsAre("Below"));
}

TEST_F(PointerTest, AButtonMayGoUnderTheFinger) {
  Object& doomed = AddButton(canvas, "Doomed").GetObject();
  Press({});
  doomed.Destroy();
  // The button is gone by the end of this frame, while the finger is still down; the move and the
  // release must cope without it.
  RunFrames(1);
  Move({5, 5}), Lift({});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, OneThumbSteersWhileTheOtherTaps) {
  Joystick& stick = AddJoystick({-300, 0});
  AddButton(canvas, "Dash", {300, 0});
  Press({-250, 0}, 1);
  // The finger is 50 units from the centre of a base with a radius of 100.
  EXPECT_THAT(stick.Direction(), IsNear(0.5f, 0));
  Press({300, 0}, 2), Lift({300, 0}, 2);
  Press({-300, -100}, 3), Lift({-300, -100}, 3);  // a second finger on the stick is ignored
  EXPECT_THAT(stick.Direction(), IsNear(0.5f, 0));
  // Far beyond the rim, the direction keeps a length of 1 and the knob stops at the edge of the
  // base.
  Move({-300, 900}, 1);
  EXPECT_THAT(stick.Direction(), IsNear(0, 1));
  EXPECT_THAT(stick.handle->AnchoredPosition(), IsNear(0, 100));
  // Finger 1 lifts over Dash, but its press began on the stick, so this is no click.
  Lift({300, 0}, 1);
  EXPECT_THAT(stick.Direction(), IsNear(0, 0));
  EXPECT_THAT(clicks, ElementsAre("Dash"));
}

TEST_F(PointerTest, TheKeysDeflectAStickThatNoFingerHolds) {
  Joystick& stick = AddJoystick({});
  stick.deadZone = 0.2f;
  Input::SetKey(Key::A, true);
  RunFrames(1);
  EXPECT_THAT(stick.Direction(), IsNear(-1, 0));
  Press({10, 0});
  // A held stick ignores the keys, and the finger's deflection of 0.1 is within the dead zone of
  // 0.2.
  EXPECT_THAT(stick.Direction(), IsNear(0, 0));
  Lift({10, 0});
  EXPECT_THAT(stick.Direction(), IsNear(-1, 0));
  Input::SetKey(Key::A, false);
  RunFrames(1);
  EXPECT_THAT(stick.Direction(), IsNear(0, 0));
}

// The second tap on the toggle that is on changes nothing and reports nothing. Switching to the
// other reports the old one going off before the new one coming on.
TEST_F(PointerTest, OneToggleOfAGroupStaysOn) {
  auto& group = canvas.Add<ToggleGroup>();
  for (const int x : {0, 200}) {
    auto& toggle = AddRect(canvas, "Tab").Centered({100, 100}, {x, 0}).Add<Toggle>().JoinGroup(group);
    toggle.OnChange(toggle, [this, x](bool isOn) { clicks.push_back(fmt::format("{} {}", x, isOn)); });
  }
  Tap({0, 0}), Tap({0, 0}), Tap({200, 0});
  EXPECT_THAT(clicks, ElementsAre("0 true", "0 false", "200 true"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerOnlyWhenItHasAHandle) {
  auto& track = AddRect(canvas, "Track").Centered({400, 50});
  auto& fill = AddRect(track, "Fill").Stretch();
  auto& slider = track.Add<Slider>().SetRange(10, 20).SetFill(fill);
  Tap({100, 0});
  EXPECT_EQ(slider.Value(), 10);
  slider.SetHandle(AddRect(track, "Handle"));
  // The finger ends three quarters along the track, from -200 to 200, which gives 10 + 0.75 × 10 =
  // 17.5. That it has left the track upwards does not matter.
  Drag({0, 0}, {100, 300});
  EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
  EXPECT_THAT(fill.Bounds(), Spans(-200, -25, 100, 25));
}

TEST_F(PointerTest, AFieldTakesTypingUntilAPressElsewhere) {
  auto& rect = AddRect(canvas, "Field");
  auto& field = rect.Add<TextField>(rect.Add<Text>(TextStyle(), "Pip"));
  field.characterLimit = 5;
  field.onEndEdit.Add(field, [this](const std::string& text) { clicks.push_back(text); });
  Tap({});
  // The backspace takes away the whole ñ. The limit counts characters, not bytes, so both accented
  // letters fit and the two x are dropped.
  Input::Type("ñ\béöxx"), RunFrames(1);
  Tap({0, 500});
  Input::Type("unheard"), RunFrames(1);
  Tap({});
  Input::Type("\b\b"), RunFrames(1);
  // Escape undoes the edit: the two deletions are dropped and the field reports the text it had
  // when editing began.
  Input::SetKey(Key::Escape, true), RunFrames(1);
  EXPECT_THAT(clicks, ElementsAre("Pipéö", "Pipéö"));
}

TEST_F(PointerTest, AFieldThatADialogComesOverStopsTakingTheKeys) {
  auto& rect = AddRect(canvas, "Field");
  auto& field = rect.Add<TextField>(rect.Add<Text>(TextStyle(), "Pip"));
  field.onEndEdit.Add(field, [this](const std::string& text) { clicks.push_back(text); });
  AddButton(canvas, "Behind", {0, 500}).answersBack = true;
  Tap({});
  Input::Type("Fin"), RunFrames(1);
  Object& popUp = AddCanvas("PopUp", 1);
  AddRect(popUp, "Dim").Stretch().Add<Image>(Color()).BlockTouches();
  AddButton(popUp, "Close", {300, 0}).answersBack = true;
  // In the pop-up's first frame as in the frames after it.
  Input::Type("n"), Input::SetKey(Key::Escape, true), RunFrames(1), Input::SetKey(Key::Escape, false);
  Input::Type("wasd\n"), RunFrames(1);
  EXPECT_THAT(clicks, ElementsAre("PipFin", "Close"));
  EXPECT_EQ(field.GetText(), "PipFin");
}

}  // namespace
}  // namespace engine::ui
