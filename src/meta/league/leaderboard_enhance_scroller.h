#pragma once

#include "engine/ui/recycling_list.h"
#include "foundation/prelude.h"

namespace game {

/// A plain list source for a league board: ten empty rows of the board's row design, as high as that design. The
/// leaderboard dialog keeps one beside its board for laying out a board without data; the board itself is fed by
/// LeaderboardScrollerController.
class LeaderboardEnhanceScroller : public Component, public ui::ListSource {
 public:
  static constexpr int kRows = 10;

  Template sample;  // builds a LeaderboardScrollerItem
  float cellViewHeight = 0.f;

  int GetNumberOfCells() override { return kRows; }
  float GetCellViewSize(int /*dataIndex*/) override { return cellViewHeight; }
  Object& GetCellView(ui::RecyclingList& list, int dataIndex) override;

 private:
  void OnStart() override;
};

}  // namespace game
