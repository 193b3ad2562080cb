/*
 * Checks the rectangles that anchors, rows, columns, grids and fitters produce, in canvas units
 * with the origin at the centre of the screen. Tests build a small tree, run a frame so that the
 * layout settles, and compare the bounds as left, bottom, right, top. Several then change
 * something and run one more frame, which must be enough to bring the whole tree up to date.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
  auto& bar = AddRect(canvas, "Bar").AlongTop(100, 20, 40);
  auto& coin = AddRect(bar, "Coin").At(Anchor::Right, {-10, 0}, {60, 60});
  RunFrames(1);
  EXPECT_THAT(bar.Bounds(), Spans(-500, 840, 500, 940));

  // The canvas keeps at least 1080 × 1920 units and grows along the other side. Here it is 1440 ×
  // 1920, so the bar ends at 720 - 40 = 680 and the coin at 670.
  Screen::SetSize({720, 960});
  RunFrames(1);
  EXPECT_THAT(coin.Bounds(), Spans(610, 860, 670, 920));

  // A narrower screen grows in height instead, to 1080 × 2520, which puts the top at 1260.
  Screen::SetSize({450, 1050});
  RunFrames(1);
  EXPECT_THAT(coin.Bounds(), Spans(430, 1160, 490, 1220));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
  auto& rect = AddRect(canvas, "Rect").At(Anchor::TopLeft, {}, {100, 100});
  rect.GetObject().SetPosition(Vec2());
  // The distance from the top left corner of the canvas, (-540, 960), to the origin.
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(540, -960));
  // Changing the pivot must leave the rectangle where it is.
  rect.PivotAt(Anchor::Center);
  EXPECT_THAT(rect.Bounds(), Spans(0, -100, 100, 0));
}

// Of 640 units, padding and two gaps leave 600. The fixed cell takes 100 and the other 500 are
// shared 1 to 4. With one cell hidden its gap goes too, and the last cell gets 510.
TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesGaps) {
  auto& row = AddRect(canvas, "Row").Centered({640, 100});
  row.Add<HorizontalLayout>(10).Pad(10).FillAcross();
  auto& fixed = AddRect(row, "Fixed");
  auto& one = AddRect(row, "One");
  auto& four = AddRect(row, "Four");
  one.Add<LayoutElement>(1.f);
  four.Add<LayoutElement>(4.f);
  AddRect(row, "Loose").Add<LayoutElement>().Ignore();
  RunFrames(1);
  EXPECT_THAT(fixed.Bounds(), Spans(-310, -40, -210, 40));
  EXPECT_THAT(one.Bounds(), Spans(-200, -40, -100, 40));
  EXPECT_THAT(four.Bounds(), Spans(-90, -40, 310, 40));

  one.Hidden();
  RunFrames(1);
  EXPECT_THAT(four.Bounds(), Spans(-200, -40, 310, 40));
}

TEST_F(LayoutTest, NestedFittersFollowAWrappedTextWithinTheFrame) {
  auto& panel = AddRect(canvas, "Panel").Centered({400, 0});
  panel.Add<VerticalLayout>().Pad(20).FillAcross().FitLength();
  auto& body = AddRect(panel, "Body");
  body.Add<VerticalLayout>(10).FillAcross().FitLength();
  auto& text = AddRect(body, "Text").Add<Text>(TextStyle{.size = 50, .lineSpacing = 1.f}, "Fish");
  FitHeight(text.GetObject());
  auto& footer = AddRect(body, "Footer");
  RunFrames(1);
  // Padding of 20 twice, one line of 50, a gap of 10 and the footer of 100.
  EXPECT_THAT(panel.Size(), IsNear(400, 200));

  text.SetText("Swordfish swordfish swordfish");
  RunFrames(1);
  // The text now wraps to three lines, which adds 100 through both fitters within one frame.
  EXPECT_THAT(panel.Size(), IsNear(400, 300));
  EXPECT_THAT(footer.Bounds(), Spans(-180, -130, 180, -30));
}

// Three cells and two gaps fill the width of 320 exactly, so the seventh cell starts a third row:
// 3 × 50 + 2 × 10 = 170.
TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
  auto& grid = AddRect(canvas, "Grid").At(Anchor::Top, {0, -960}, {320, 0});
  grid.Add<GridLayout>(Vec2(100, 50), Vec2(10)).FitHeight();
  RectTransform* last = nullptr;
  for (int i = 0; i < 7; ++i) last = &AddRect(grid, "Cell");
  RunFrames(1);
  EXPECT_EQ(grid.Height(), 170);
  EXPECT_THAT(last->Bounds(), Spans(-160, -170, -60, -120));
}

TEST_F(LayoutTest, WhatChangedWhileSwitchedOffIsLaidOutOnItsReturn) {
  auto& row = AddRect(canvas, "Row");
  row.Add<HorizontalLayout>().FitLength();
  auto& cell = AddRect(row, "Cell");
  RunFrames(1);
  row.Hidden();
  cell.SetWidth(300);
  RunFrames(1);
  row.GetObject().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(row.Width(), 300);
}

TEST_F(LayoutTest, AChangeDeepInABranchLaidOutBeforeIsLaidOutAgain) {
  auto& panel = AddRect(canvas, "Panel").Centered({400, 400});
  Object& holder = panel.GetObject().AddChild("Holder");  // without a rectangle: placed in the screen
  auto& row = AddRect(holder, "Row").At(Anchor::Left, {}, {0, 100});
  row.Add<HorizontalLayout>().FitLength();
  auto& cell = AddRect(row, "Cell");
  auto& loose = AddRect(canvas, "Loose").At(Anchor::TopLeft, {50, -50}, {100, 100});
  // The layout is settled first, so that the changes below have to mark the branch again, through
  // a holder that has no rectangle.
  RunFrames(2);

  cell.SetWidth(300);
  loose.GetObject().SetParent(panel.GetObject(), /*keepWorldPlacement=*/false);
  RunFrames(1);
  EXPECT_EQ(row.Width(), 300);
  // Placed under its new parent before anything asks its rectangle.
  EXPECT_THAT(loose.GetObject().Position2D(), IsNear(-150, 150));

  Screen::SetSize({720, 960});
  RunFrames(1);
  EXPECT_THAT(row.GetObject().Position2D(), IsNear(-720, 0));
}

}  // namespace
}  // namespace engine::ui
