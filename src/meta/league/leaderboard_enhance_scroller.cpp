#include "meta/league/leaderboard_enhance_scroller.h"

namespace game {

// The design's height, measured on a copy that nobody sees.
void LeaderboardEnhanceScroller::OnStart() {
  if (!sample) return;
  Object& probe = sample.Instantiate(GetObject());
  probe.SetActive(false);
  cellViewHeight = ui::RectOf(probe).Size().y;
  probe.Destroy();
}

Object& LeaderboardEnhanceScroller::GetCellView(ui::RecyclingList& list, int /*dataIndex*/) {
  return list.TakeCell(sample);
}

}  // namespace game
