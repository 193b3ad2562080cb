/*
 * Keeps views only for the rows that cross the visible window and hands the view of a row that
 * scrolls out to one that scrolls in. Reload turns the source's row heights into rowTops, on which
 * showing, placing and jumping rely. Every update and every change of offset leads to ShowRows,
 * which idles the cells out of sight and has ShowRow ask the source for missing rows. The source
 * calls back into TakeCell, which learns the row from rowBeingMade.
 */
#include "engine/ui/recycling_list.h"

namespace engine::ui {

void RecyclingList::Reload(bool keepOffset) {
  needsReload = false;
  for (Cell& cell : cells) Recycle(cell);
  rowTops.clear();

  const int count = sourceOwner.IsAlive() ? source->GetNumberOfCells() : 0;
  float top = padding.top;
  for (int row = 0; row < count; ++row) {
    rowTops.push_back(top);
    top += source->GetCellViewSize(row) + spacing;
  }
  // The entry past the last row lets ShowRow derive every row's bottom from the next top. With
  // padding.top 10, spacing 5 and heights 100 and 50, rowTops is 10, 115, 170, and the content is
  // 165 high plus padding.bottom.
  rowTops.push_back(top);
  Content().SetHeight(top - (count > 0 ? spacing : 0.f) + padding.bottom);
  SetOffset(keepOffset ? Offset() : 0.f);
  // SetOffset leads to ShowRows only if the offset changes, so an unmoved list needs this call.
  ShowRows();
}

Object& RecyclingList::TakeCell(const Template& sample) {
  for (Cell& cell : cells) {
    if (!cell.view || cell.dataIndex != kIdle || cell.templateId != sample.Id()) continue;
    cell.dataIndex = rowBeingMade;
    cell.view->SetActive(true);
    return *cell.view;
  }
  Object& view = sample.Instantiate(Content().GetObject());
  cells.push_back({view, sample.Id(), rowBeingMade});
  view.SetActive(true);
  return view;
}

Ref<Object> RecyclingList::CellAt(int dataIndex) const {
  const auto found = std::ranges::find(cells, dataIndex, &Cell::dataIndex);
  return dataIndex == kIdle || found == cells.end() ? nullptr : found->view;
}

void RecyclingList::JumpTo(int dataIndex, float below, float seconds, Ease ease, Callback<> onDone) {
  if (needsReload || rowTops.empty()) Reload();
  const int row = std::clamp(dataIndex, 0, static_cast<int>(rowTops.size()) - 1);
  ScrollTo(rowTops[static_cast<std::size_t>(row)] - padding.top - below, seconds, ease, std::move(onDone));
}

void RecyclingList::OnUpdate() {
  if (needsReload) Reload();
  ScrollView::OnUpdate();
  ShowRows();  // the view's height may have changed
}

void RecyclingList::ShowRows() {
  // Between SetSource and the reload, the rows that are known may not be the source's.
  if (needsReload || rowTops.empty() || !sourceOwner.IsAlive() || rowBeingMade != kIdle) return;
  const auto tops = std::span(rowTops).first(rowTops.size() - 1);
  const int first = std::max(static_cast<int>(std::ranges::upper_bound(tops, Offset()) - tops.begin()) - 1, 0);
  const int end = static_cast<int>(std::ranges::lower_bound(tops, Offset() + GetRect().Height()) - tops.begin());

  // Cells are idled before rows are added, so that TakeCell finds their views free.
  for (Cell& cell : cells) {
    if (cell.dataIndex < first || cell.dataIndex >= end) Recycle(cell);
  }
  for (int row = first; row < end; ++row) {
    if (!CellAt(row)) ShowRow(row);
  }
}

void RecyclingList::ShowRow(int dataIndex) {
  const auto row = static_cast<std::size_t>(dataIndex);
  const float top = rowTops[row], bottom = rowTops[row + 1] - spacing;
  rowBeingMade = dataIndex;
  Guarded("a list's source", [&] {
    RectOf(source->GetCellView(*this, dataIndex))
        .SetAnchors(Anchor::TopLeft, Anchor::TopRight)
        .SetOffsets({padding.left, -bottom}, {-padding.right, -top});
  });
  rowBeingMade = kIdle;
}

void RecyclingList::Recycle(Cell& cell) {
  cell.dataIndex = kIdle;
  if (cell.view) cell.view->SetActive(false);
}

}  // namespace engine::ui
