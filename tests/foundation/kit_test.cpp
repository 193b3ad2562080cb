/*
 * Opens the sampler's screens in the running game and checks that they draw, that their words fit
 * and that the driver judges correctly what can be tapped. KitLookTest repeats the visual check
 * for each Device, a screen size with a locale, while the test of tapping runs once with default
 * options. Both go through KitTest::Open, which builds a screen, shows it and waits for it to
 * settle.
 */
#include "foundation/kit/kit.h"

#include <cstdlib>
#include <functional>

#include "engine/host/screenshot.h"
#include "engine/ui/canvas_group.h"
#include "foundation/kit_sampler.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::Driver;

class KitTest : public GameTest {
 protected:
  explicit KitTest(playtest::DriverOptions options = {}) : GameTest(std::move(options)) { driver.SkipFirstScene(); }

  Object& Open(std::string name, const Builder& build) {
    Object& root = Object::Create(std::move(name), {}, build);
    root.Get<ui::ViewContainer>()->Show();
    // Gives the show transition time to end; before that, pieces may be off their places and not
    // yet answer to touches.
    driver.Wait(0.5f);
    return root;
  }
};

struct Device {
  const char* name;
  Vec2 size;
  const char* locale;
};

class KitLookTest : public testing::WithParamInterface<Device>, public KitTest {
 protected:
  // GetParam is static in GoogleTest, so it can be used for the base class before this object is
  // complete. The locale is set before any screen is built.
  KitLookTest() : KitTest({.screenSize = GetParam().size}) { engine::Strings::SetLocale(GetParam().locale); }

  /// Set TIDEGULP_SHOTS to a folder to keep the pictures.
  static void Look(const std::string& name) {
    for (const auto& visible : ui::Inspector::Visible()) {
      const auto label = visible.object->Get<ui::Text>();
      if (!label) continue;
      // Letters are placed relative to their text's own box, so the box starts at zero here. One
      // unit of slack absorbs rounding.
      const Rect room = Rect{{}, label->GetRect().Size()}.Grown(1.f);
      for (const auto& letter : label->Arranged().Letters()) {
        // Spaces and control characters may hang over the edge, as they draw nothing. The check is
        // on the pen position, not on the outline of the letter.
        if (letter.code > U' ') EXPECT_TRUE(room.Contains(letter.pen)) << visible.object->Path() << " overflows";
      }
    }
    // Taken even when no folder is set, so the drawing is always exercised. The phone's first
    // picture would be saved as controls_phone.png.
    const engine::Image picture = engine::Screenshot::Take();
    if (const char* folder = std::getenv("TIDEGULP_SHOTS")) {
      picture.SavePng(fmt::format("{}/{}_{}.png", folder, name, GetParam().name));
    }
  }
};

TEST_P(KitLookTest, EveryPieceIsDrawnAndItsWordsFit) {
  Open("Controls", sampler::BuildControls);
  Look("controls");
  Object& pages = Open("Pages", sampler::BuildPages);
  Look("pages");
  // Removed so that the pages can't show up in the notice's picture or in its check of the words.
  pages.Destroy();
  Object& notice = Open("Notice", sampler::BuildNotice);
  Look("notice");
  notice.FindChild("Spotlight")->SetActive(true);
  driver.Frame();
  Look("spotlight");
  EXPECT_TRUE(Driver::FindTapPoint("Notice/Ok"));
  // The spotlight covers everything but its hole around Ok, so Close can't be reached.
  EXPECT_FALSE(Driver::FindTapPoint("Notice/Close"));
}

/// `until tappable` waits for a control that a player can use; `tap` goes ahead on one that is only drawn and
/// uncovered.
TEST_F(KitTest, TappableIsWhatATapWouldBeAnsweredOn) {
  Object& notice = Open("Notice", sampler::BuildNotice);
  ui::Button& ok = *notice.FindChild("Ok")->Get<ui::Button>();
  // Sits on the body, above Ok, so two of the cases test a state that the button inherits rather
  // than its own.
  auto& group = notice.FindChild("Body")->Add<ui::CanvasGroup>();
  const struct {
    const char* what;
    std::function<void(bool)> setInUse;
  } cases[] = {
      {"disabled", [&](bool inUse) { ok.SetEnabled(inUse); }},
      {"not interactable", [&](bool inUse) { ok.SetInteractable(inUse); }},
      {"in a group that is not interactable", [&](bool inUse) { group.interactable = inUse; }},
      {"in a group that lets touches through", [&](bool inUse) { group.blocksTouches = inUse; }},
  };
  for (const auto& [what, setInUse] : cases) {
    // Takes away one condition at a time and gives it back below, so each case starts with a
    // usable button and a failure points to that one condition.
    setInUse(false);
    driver.Frame();
    EXPECT_FALSE(Driver::IsTappable("Notice/Ok")) << what;
    // The label has no button of its own; a tap on it counts for the button that it belongs to.
    EXPECT_FALSE(Driver::IsTappable("Notice/Ok/Label")) << what << ", through its label";
    setInUse(true);
    driver.Frame();
    EXPECT_TRUE(Driver::IsTappable("Notice/Ok")) << what;
    EXPECT_TRUE(Driver::IsTappable("Notice/Ok/Label")) << what << ", through its label";
  }

  ok.SetEnabled(false);
  EXPECT_TRUE(Driver::FindTapPoint("Notice/Ok")) << "drawn and uncovered, it can still be tapped";
  // The wait gives up with a Failure, since nothing enables the button while it lasts.
  EXPECT_THROW(Play("until tappable Notice/Ok"), playtest::Failure);
  ok.SetEnabled(true);
  Play("until tappable Notice/Ok");

  EXPECT_TRUE(Driver::IsTappable("Notice/Close"));
  notice.FindChild("Spotlight")->SetActive(true);
  driver.Frame();
  EXPECT_FALSE(Driver::IsTappable("Notice/Close")) << "covered";
  EXPECT_TRUE(Driver::IsTappable("Notice/Ok")) << "in the spotlight's hole";
}

// Window and phone have the same shape at different scales, tall is narrower (450 / 1050, about
// 0.43) and wide is broader (0.75). The device's name ends the test's name, so it has to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, KitLookTest,
                         testing::Values(Device{"window", {540, 960}, "en"}, Device{"phone", {1080, 1920}, "en"},
                                         Device{"tall", {450, 1050}, "de"}, Device{"wide", {720, 960}, "es"}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace game
