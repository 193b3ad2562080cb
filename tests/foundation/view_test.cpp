/*
 * Drives dialogs and screens through their managers, with probe views that record their hooks in
 * place of the real ones. The fixture registers these under the real ids before a test asks for a
 * view, some to be kept after hiding and some to be destroyed. Showing and hiding take time, so
 * the tests let the driver wait between a request and the check of its effect. The main rules are
 * when a view is reused, when it is destroyed and when the opener's action runs.
 */
#include "foundation/kit/kit.h"
#include "foundation/view/dialog_manager.h"
#include "foundation/view/view_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::Driver;
using testing::ElementsAre, testing::IsEmpty;
using UIViewId::Dialogs, UIViewId::Views;

constexpr auto kKept = Dialogs::ShopDialog, kThrowaway = Dialogs::RateUsDialog;

struct Probe : View {
  std::vector<std::string> hooks;

  void OnShow() override {
    hooks.emplace_back("show");
    // Lets a test hide the view from within its own show by passing true. Another parameter, such
    // as the 7 used below, leaves it open.
    if (ParamOr(0, false)) Hide();
  }
  void OnAnimShowFinish() override { hooks.emplace_back("shown"); }
  void OnHide() override {
    hooks.emplace_back("hide");
    View::OnHide();
  }
};

class ViewTest : public GameTest {
 protected:
  ViewTest() {
    driver.SkipFirstScene();
    Register(kKept, false);
    Register(kThrowaway, true);
    Register(Views::EmptyView, false);
    Register(Views::SplashView, true);
    Catalog::Current().AddScene("Elsewhere", [](Object&) {});
  }

  // Each template has a Close button that hides its view, which the scripts reach by a path such
  // as "ShopDialog/Close".
  static void Register(auto id, bool destroyWhenHide) {
    Catalog::Current().AddTemplate(UIViewId::Path(id), [destroyWhenHide](Object& root) {
      auto& view = root.Add<Probe>();
      view.destroyWhenHide = destroyWhenHide;
      kit::CloseButton(kit::DialogFrame(root, "common.ok", {800, 800}).panel).OnClick(view, &View::Hide);
    });
  }
  static DialogManager& Dialog() { return *DialogManager::Ins(); }
  static ViewManager& Screens() { return *ViewManager::Ins(); }

  int hideActions = 0;
  Callback<> countHides{Owner::Application(), [this] { ++hideActions; }};
};

TEST_F(ViewTest, ADialogRunsItsHooksInAPauseAndItsOpenersActionOnEveryHide) {
  // With game time stopped, the dialog still has to open, close and run its hooks.
  Time::SetScale(0);
  const auto dialog = Dialog().Show(kKept, {7}).As<Probe>();
  dialog->onHideAction = countHides;
  Play("wait 0.5\ntap ShopDialog/Close");
  // The action runs as soon as hiding starts, while the dialog can still be found on the screen.
  EXPECT_EQ(hideActions, 1);
  EXPECT_TRUE(Driver::Find("ShopDialog"));
  Play("until gone ShopDialog");
  EXPECT_THAT(dialog->hooks, ElementsAre("show", "shown", "hide"));

  EXPECT_EQ(Dialog().Show(kKept).Get(), dialog.Get());
  // Showing it again without parameters keeps the earlier ones.
  EXPECT_EQ(dialog->Param<int>(0), 7);
  Dialog().Hide(kKept);
  Dialog().Hide(kThrowaway);
  // The action set at the first show still applies to this hide. Hiding the dialog that was not
  // shown adds nothing.
  EXPECT_EQ(hideActions, 2);
}

TEST_F(ViewTest, TheDialogShownLastCoversTheOthersAndAllOutliveTheScene) {
  Dialog().Show(kKept);
  Dialog().Show(kThrowaway);
  driver.Wait(0.5f);
  // The button exists, but the dialog on top covers it, so there is no point at which to tap it.
  EXPECT_FALSE(Driver::FindTapPoint("ShopDialog/Close"));

  // Showing an open dialog again brings it to the front.
  Dialog().Show(kKept);
  Scene::Load("Elsewhere");
  driver.Wait(0.5f);
  EXPECT_FALSE(Driver::FindTapPoint("RateUsDialog/Close"));
  Play("tap ShopDialog/Close\ntap RateUsDialog/Close\nuntil gone RateUsDialog");
}

TEST_F(ViewTest, ADialogThatHidesAsItShowsStillRunsItsOpenersAction) {
  // The view hides inside Show, before the action is assigned. The action must therefore run
  // later, and removing the tweens must not prevent it.
  Dialog().Show(kKept, {true})->onHideAction = countHides;
  Tween::KillAll();
  driver.Wait(0.5f);
  EXPECT_EQ(hideActions, 1);
  EXPECT_FALSE(Driver::Find("ShopDialog"));
}

TEST_F(ViewTest, AThrowawayDialogGoesASecondAfterItHasHidden) {
  Time::SetScale(0);
  // Creates the view without showing it. The two seconds that follow would be long enough to
  // destroy it if this counted as a hide.
  Dialog().ValidateView(kThrowaway);
  const auto first = Dialog().Find(kThrowaway);
  driver.Wait(2);
  ASSERT_EQ(Dialog().Show(kThrowaway), first) << "being put away at creation is no hide";

  driver.Wait(0.5f);
  Dialog().Hide(kThrowaway);
  // The hidden view is already on its way out, so the request gets a new one at once, while the
  // old one stays for about a second more.
  const auto second = Dialog().Show(kThrowaway);
  EXPECT_NE(second, first);
  driver.Wait(1);
  EXPECT_TRUE(first);
  driver.Wait(0.3f);
  EXPECT_FALSE(first);

  second->Hide();
  driver.Wait(2);
  EXPECT_FALSE(second);
  EXPECT_TRUE(Dialog().Show(kThrowaway));
}

TEST_F(ViewTest, AShowDuringTheWaitForDestructionGetsAViewThatStays) {
  Dialog().Show(kThrowaway)->Hide();
  driver.Wait(0.8f);
  const auto again = Dialog().Show(kThrowaway);
  driver.Wait(3);
  // The view given out 0.8 seconds into the wait must not be caught by the destruction planned
  // earlier.
  EXPECT_TRUE(again && again->UIView().IsShown());
}

TEST_F(ViewTest, OneScreenIsCurrentAndAThrowawayOneIsBuiltAfresh) {
  // The first use of the manager brings up the splash screen.
  Screens();
  driver.Wait(0.5f);
  const auto splash = Screens().CurrentView().As<Probe>();
  ASSERT_EQ(splash->GetObject().Name(), "SplashView");
  splash->hooks.clear();
  Screens().Show(Views::SplashView);
  // Asking for the screen that is already current runs no hooks.
  EXPECT_THAT(splash->hooks, IsEmpty());

  Screens().Show(Views::EmptyView, {std::string("hello")});
  const auto empty = Screens().CurrentView();
  EXPECT_EQ(empty->Param<std::string>(0), "hello");
  driver.Wait(1.5f);
  EXPECT_FALSE(splash);

  Screens().Show(Views::SplashView);
  EXPECT_TRUE(Screens().CurrentView()->UIView().IsShown());
  Screens().DeleteView(Views::EmptyView);
  // No lobby view was shown here, so there is nothing to delete and the call must do nothing.
  Screens().DeleteView(Views::LobbyView);
  driver.Frame();
  EXPECT_FALSE(empty);
}

TEST_F(ViewTest, TheMemoryInUseIsWrittenWhereThereIsAPlaceForIt) {
  // Without a label in the scene the call must simply pass. The second call finds the label and
  // fills it.
  Dialog().GetUsedRAM();
  const auto label = kit::Value(Object::Create("Get Ram"), "Text");
  Dialog().GetUsedRAM();
  EXPECT_THAT(label->GetText(), testing::MatchesRegex("Used RAM: [0-9]+ MB - Total RAM: [1-9][0-9]* MB"));
}

}  // namespace
}  // namespace game
