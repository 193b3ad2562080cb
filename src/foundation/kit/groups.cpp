/*
 * Makes the layouts that arrange children, each stretched over its parent to begin with. The
 * scrolling kinds put their layout on the view's content object and let it grow with the items,
 * which is what gives the view something to scroll. List differs: it has no layout here and gets
 * its spacing and padding as fields.
 */
#include "foundation/kit/groups.h"

namespace kit {
namespace {

constexpr float kScrollPadding = 8.f;  // keeps outlines and selections clear of the mask

}  // namespace

Widget<ui::HorizontalLayout> Row(Object& parent, std::string name, float spacing) {
  return Make<ui::HorizontalLayout>(parent, std::move(name), {}, spacing).Stretch();
}

Widget<ui::VerticalLayout> Column(Object& parent, std::string name, float spacing) {
  return Make<ui::VerticalLayout>(parent, std::move(name), {}, spacing).Stretch();
}

Widget<ui::GridLayout> Grid(Object& parent, std::string name, Vec2 cellSize, int columns, float spacing) {
  return Make<ui::GridLayout>(parent, std::move(name), {}, cellSize, Vec2(spacing), columns).Stretch();
}

void Spacer(Object& line, float length) {
  // The length goes to both axes, since the spacer is not told whether it stands in a row or in a
  // column.
  const auto spacer = Box(line, "Spacer").At(Anchor::Center, {}, Vec2(length));
  // Exactly zero means stretchy; any other length stays fixed.
  if (length == 0.f) spacer.Flexible();
}

Widget<ui::ScrollView> ScrollColumn(Object& parent, std::string name, float spacing) {
  const auto view = Make<ui::ScrollView>(parent, std::move(name), {}).Stretch();
  view->Content().Add<ui::VerticalLayout>(spacing).Pad(kScrollPadding).FillAcross().FitLength();
  return view;
}

Widget<ui::ScrollView> ScrollRow(Object& parent, std::string name, float spacing) {
  const auto view = Make<ui::ScrollView>(parent, std::move(name), {}, ui::kHorizontal).Stretch();
  // Unlike ScrollColumn it does not fill across, so the items keep their own height.
  view->Content().Add<ui::HorizontalLayout>(spacing).Pad(kScrollPadding).FitLength();
  return view;
}

Widget<ui::ScrollView> ScrollGrid(Object& parent, std::string name, Vec2 cellSize, int columns, float spacing) {
  const auto view = Make<ui::ScrollView>(parent, std::move(name), {}).Stretch();
  // The columns settle the width, so only the height follows the number of items.
  view->Content().Add<ui::GridLayout>(cellSize, Vec2(spacing), columns).Pad(kScrollPadding).FitHeight();
  return view;
}

Widget<ui::RecyclingList> List(Object& parent, std::string name, float spacing) {
  const auto list = Make<ui::RecyclingList>(parent, std::move(name), {}).Stretch();
  list->spacing = spacing;
  list->padding = kScrollPadding;
  return list;
}

}  // namespace kit
