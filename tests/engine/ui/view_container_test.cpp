/*
 * Follows a ViewContainer through showing and hiding, with a panel that pops and a bar that slides
 * as its animated parts. The fixture writes each event and each click on the panel to one list, so
 * tests can check their order as well as their number. The time scale is 0, so the transitions
 * have to run on unscaled time.
 */
#include "engine/ui/view_container.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class ViewContainerTest : public UiTest {
 protected:
  ViewContainerTest() {
    panel.Add<Button>().OnClick(view, [this] { heard.emplace_back("click"); });
    view.Animate(panel, Transition::Pop()).Animate(bar, Transition::Slide({0, 300}));
    // Comes before the listeners are added, so that hiding at the start leaves nothing in the
    // list.
    view.SetVisibility(Visibility::Hidden);
    view.onShow.Add(view, [this] { heard.emplace_back("show"); });
    view.onVisible.Add(view, [this] { heard.emplace_back("visible"); });
    view.onHide.Add(view, [this] { heard.emplace_back("hide"); });
    view.onHidden.Add(view, [this] { heard.emplace_back("hidden"); });
    Time::SetScale(0);
  }

  ViewContainer& view = canvas.Add<ViewContainer>();
  RectTransform& panel = AddRect(canvas, "Panel");
  RectTransform& bar = AddRect(canvas, "Bar").AlongTop(100, 20);
  std::vector<std::string> heard;
};

TEST_F(ViewContainerTest, ItComesAndGoesDuringAPauseAndIsDeafWhileItGoes) {
  // Hiding what is already hidden must report nothing: the list below begins with "show".
  view.Hide();
  view.Show();
  RunFrames(2);
  // Two frames in, the panel is still short of its full width of 100, and the bar is still far
  // above its place at -20, having started 300 higher.
  EXPECT_LT(panel.Bounds().Width(), 95);
  EXPECT_GT(bar.AnchoredPosition().y, 100);
  RunSeconds(0.5f);
  Tap({});
  view.Hide();
  view.Hide();
  // Falls on the panel while it is going away, so it must not add a second "click".
  Tap({});
  RunSeconds(0.5f);
  EXPECT_THAT(heard, ElementsAre("show", "visible", "click", "hide", "hidden"));
  EXPECT_FALSE(canvas.IsActive());
}

TEST_F(ViewContainerTest, InterruptionsLeaveEveryPartAtRest) {
  for (int i = 0; i < 5; ++i) {
    view.Show(), RunFrames(4);
    view.Show(), RunFrames(9);
    // Two frames are too few to finish hiding, and the next Show always interrupts it, which is
    // why "hidden" is never heard.
    view.Hide(), RunFrames(2);
  }
  view.Show();
  RunSeconds(0.5f);
  EXPECT_THAT(panel.Bounds(), Spans(-50, -50, 50, 50));
  EXPECT_THAT(bar.AnchoredPosition(), IsNear(0, -20));
  EXPECT_THAT(heard, testing::Not(testing::Contains("hidden")));
}

TEST_F(ViewContainerTest, AListenerMayShowItAgainAsItEndsHiding) {
  // Show is called from inside the hidden event, so the container must not switch the canvas off
  // after its listeners have run.
  view.onHidden.Add(view, &ViewContainer::Show);
  view.SetVisibility(Visibility::Visible);
  view.Hide();
  RunSeconds(1);
  EXPECT_TRUE(canvas.IsActive());
  EXPECT_EQ(view.GetVisibility(), Visibility::Visible);
}

}  // namespace
}  // namespace engine::ui
