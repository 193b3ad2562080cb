#pragma once

#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/widget.h"

// Things that arrange their children. Each covers its parent until it is placed; inside another of them, give it a
// size, FitHeight or Flexible.
namespace kit {

Widget<ui::HorizontalLayout> Row(Object& parent, std::string name, float spacing = kGap);
Widget<ui::VerticalLayout> Column(Object& parent, std::string name, float spacing = kGap);
/// With no `columns`, as many as fit.
Widget<ui::GridLayout> Grid(Object& parent, std::string name, Vec2 cellSize, int columns = 0, float spacing = kGap);
/// Extra room in a row or column. With no length it takes all that is spare.
void Spacer(Object& line, float length = 0.f);

// Scrolling ones. Their items go under `->Content()`.

/// Its items are made as wide as it is.
Widget<ui::ScrollView> ScrollColumn(Object& parent, std::string name, float spacing = 16.f);
Widget<ui::ScrollView> ScrollRow(Object& parent, std::string name, float spacing = 16.f);
Widget<ui::ScrollView> ScrollGrid(Object& parent, std::string name, Vec2 cellSize, int columns = 0,
                                  float spacing = 16.f);
/// For long lists: it asks a ui::ListSource for the rows in sight.
Widget<ui::RecyclingList> List(Object& parent, std::string name, float spacing = 16.f);

}  // namespace kit
