/*
 * Drives a ScrollView and a RecyclingList with simulated fingers and wheel on the canvas of
 * UiTest. The scroll fixture lays 2000 units of content behind a view 400 high, so offsets at rest
 * run from 0 to 1600, and covers the content with one button whose clicks are counted. It also
 * sets the time scale to 0, so the scrolling has to run on unscaled time.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    view.Content().SetHeight(2000);
    AddRect(view.Content(), "Button").Stretch().Add<Button>().OnClick(view, [this] { ++clicks; });
    Time::SetScale(0);
    RunFrames(1);
  }

  ScrollView& view = AddRect(canvas, "View").Centered({400, 400}).Add<ScrollView>();
  int clicks = 0;
};

TEST_F(ScrollTest, ADragScrollsInPlaceOfAClickButAWobbleDoesNot) {
  Drag({0, 0}, {0, 10}), Lift({0, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view.Offset(), 0);

  Drag({0, -150}, {0, 150});
  // The finger rests for half a second before it lifts, so no speed is left for a fling and the
  // offset stays at the 300 units dragged.
  RunSeconds(0.5f);
  Lift({0, 150});
  RunSeconds(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(view.Offset(), 300, 1);
}

TEST_F(ScrollTest, AFlingGlidesOnUntilAFingerCatchesIt) {
  Drag({0, -150}, {0, 150}), Lift({0, 150});
  RunSeconds(0.1f);
  // This touch stops the glide and must not reach the button, hence no clicks at the end.
  Tap({});
  const float caught = view.Offset();
  EXPECT_GT(caught, 400);
  RunSeconds(1);
  EXPECT_NEAR(view.Offset(), caught, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ItSpringsBackFromBothEnds) {
  Drag({0, 150}, {0, -150});
  EXPECT_LT(view.Offset(), -50);
  Lift({0, -150});
  RunSeconds(1.5f);
  EXPECT_EQ(view.Offset(), 0);

  view.SetOffset(9999);
  // Shorter content leaves 1000 - 400 = 600 as the furthest offset, so the view has to come back
  // to there from beyond the end.
  view.Content().SetHeight(1000);
  RunSeconds(1.5f);
  EXPECT_EQ(view.Offset(), 600);
}

TEST_F(ScrollTest, AScrollThatWasAskedForReportsOnceEvenWhenTheFingerTakesOver) {
  // The target's centre is 1000 below the content's top, so centring it in a view 400 high takes
  // an offset of 1000 - 200 = 800, which is within range.
  auto& target = AddRect(view.Content(), "Target").CenterAt(Anchor::Top, {0, -1000}, {10, 10});
  int arrivals = 0;
  view.ScrollTo(view.OffsetToCenter(target), 0.5f, Ease::OutQuad, {view, [&] { ++arrivals; }});
  RunSeconds(1);
  EXPECT_THAT(target.Bounds().Center(), IsNear(0, 0));
  view.ScrollTo(0, 5.f, Ease::Linear, {view, [&] { ++arrivals; }});
  Drag({0, 0}, {0, 100}), Lift({0, 100});
  // Outlasts the 5 seconds asked for, so a second report from the interrupted scroll would be
  // counted too. Two requests must give two reports.
  RunSeconds(6);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(ScrollTest, TheWheelScrolls) {
  Input::Wheel(ToScreen({}), -2);
  RunSeconds(0.5f);
  EXPECT_GT(view.Offset(), 100);
}

struct Rows : Component, ListSource {
  int count = 1000;
  Template row{"Test/Row", [](Object&) {}};

  int GetNumberOfCells() override { return count; }
  float GetCellViewSize(int) override { return 90; }
  Object& GetCellView(RecyclingList& list, int dataIndex) override {
    Object& cell = list.TakeCell(row);
    // Cells are reused for other rows, so the name has to be written on each call; the test tells
    // rows apart by it.
    cell.SetName(std::to_string(dataIndex));
    return cell;
  }
};

using RecyclingListTest = UiTest;

TEST_F(RecyclingListTest, AFewViewsServeAnyNumberOfRows) {
  auto& list = AddRect(canvas, "List").Centered({400, 400}).Add<RecyclingList>();
  auto& rows = canvas.Add<Rows>();
  list.spacing = 10;
  list.SetSource(rows);
  list.JumpTo(500, 0, 1.f);
  RunSeconds(1.1f);
  EXPECT_EQ(list.CellAt(501)->Name(), "501");
  // Row 500 touches the view's top edge: from 200 down to 200 - 90 = 110.
  EXPECT_THAT(RectOf(*list.CellAt(500)).Bounds(), Spans(-200, 110, 200, 200));
  EXPECT_FALSE(list.CellAt(0));
  // A row takes 90 + 10 spacing, so four fill the 400 units of the view; a fifth is allowed for.
  EXPECT_LE(list.Content().GetObject().Children().size(), 5u);

  rows.count = 2;
  list.Reload(true);
  EXPECT_EQ(list.Offset(), 0);
  EXPECT_TRUE(list.CellAt(1));
  EXPECT_FALSE(list.CellAt(2));
}

}  // namespace
}  // namespace engine::ui
