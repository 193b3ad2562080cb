#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

class RecyclingList;

/// Tells a recycling list what to show. A component implements it beside its own base.
class ListSource {
 public:
  virtual int GetNumberOfCells() = 0;
  /// The row's height.
  virtual float GetCellViewSize(int dataIndex) = 0;
  /// Takes a view with `list.TakeCell` and fills it in.
  virtual Object& GetCellView(RecyclingList& list, int dataIndex) = 0;

 protected:
  ~ListSource() = default;
};

/// A vertical list that has views only for the rows in sight, and gives those that leave to the rows that come. A view
/// is made as wide as the list and as high as its row.
class RecyclingList : public ScrollView {
 public:
  float spacing = 0.f;
  Insets padding;

  /// The rows are loaded in the next update, unless Reload comes first.
  template <class Source>
  void SetSource(Source& value) {
    source = &value;
    sourceOwner = Owner(value);
    needsReload = true;
  }
  /// Asks the source for everything again, now.
  void Reload(bool keepOffset = false);

  /// An idle view of that template, or a new one; it is active.
  Object& TakeCell(const Template& sample);
  template <class T>
  T& TakeCell(const Template& sample) {
    return *TakeCell(sample).Get<T>();
  }

  /// Empty when the row is out of sight.
  Ref<Object> CellAt(int dataIndex) const;
  /// Scrolls until the row's top is `below` under the top of the view, as far as the ends allow.
  void JumpTo(int dataIndex, float below = 0.f, float seconds = 0.f, Ease ease = Ease::Linear, Callback<> onDone = {});

 private:
  static constexpr int kIdle = -1;

  struct Cell {
    Ref<Object> view;
    std::size_t templateId;
    int dataIndex;
  };

  void OnUpdate() override;
  void OnMoved() override { ShowRows(); }
  void ShowRows();
  void ShowRow(int dataIndex);
  static void Recycle(Cell& cell);

  ListSource* source = nullptr;
  Owner sourceOwner;
  bool needsReload = false;
  int rowBeingMade = kIdle;
  std::vector<float> rowTops;  // down from the content's top; one more than there are rows
  std::vector<Cell> cells;
};

}  // namespace engine::ui
