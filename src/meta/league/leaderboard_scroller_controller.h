#pragma once

#include <optional>
#include <vector>

#include "data/save/leaderboard_save_data.h"
#include "engine/ui/recycling_list.h"
#include "foundation/prelude.h"

namespace game {

class LeaderboardScrollerItem;

/// Feeds a league board to its recycling list and moves it: to the player's row at first, and in the rank-up, where a
/// clone of the player's row lifts off at the old rank, rides the scroll to the new one and lands there. Boards without
/// a clone use only the list. Made by the dialogs' templates.
class LeaderboardScrollerController : public Component, public ui::ListSource {
 public:
  float scaleOutFactor = 1.1f;
  float scaleOutTime = 0.15f;
  Ease scaleOutEase = Ease::Linear;
  float scrollTime = 0.7f;
  Ease scrollEase = Ease::Linear;
  bool isHideUserCell = false;  // the clone stands in for the player's row
  bool isUserCellOnTop = false;

  Template scrollItemSample;
  Ref<ui::RecyclingList> scroller;
  Ref<LeaderboardScrollerItem> cloneScrollItem;  // optional

  Ref<LeaderboardScrollerItem> userScrollItem;  // the view that last showed the player

  void SetUp(std::vector<LeaderboardAnimScrollerData> rows, std::optional<LeaderboardAnimScrollerData> oldRankData,
             int totalCellVisible);
  void SetUp(std::vector<LeaderboardAnimScrollerData> rows);
  void StartAnim(int newRank, Callback<> onDone);
  void ToggleCloneCell(bool isShown);
  void PlayDefeatedAnim();
  void JumpToCellIndex(int rank);
  /// The row's view, while it is in sight.
  Ref<Object> GetCellTransform(int index) const;
  void SetCloneScrollItemTarget(Ref<Object> target) { cloneScrollItemTarget = target; }
  /// Raises `event` at the player's first drag of the list from now on.
  void WaitToBeginDrag(Event<>& event);
  const std::vector<LeaderboardAnimScrollerData>& Data() const { return _data; }

  int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int) override { return scrollHeight; }
  Object& GetCellView(ui::RecyclingList& list, int dataIndex) override;

 private:
  void OnCreate() override;

  void Begin(std::vector<LeaderboardAnimScrollerData> rows);
  Routine FirstPositioning();
  Routine DoWaitDragging(Event<>* event);
  /// The clone's flight to the view of row `index`, then its landing.
  void LandOn(Ref<Object> target, float seconds, const Callback<>& onDone);

  std::vector<LeaderboardAnimScrollerData> _data;
  float scrollHeight = 120.f;
  bool isRowMeasured = false;
  int totalCellVisible = 8;
  std::optional<LeaderboardAnimScrollerData> oldRankData;
  Ref<Object> cloneScrollItemTarget;
  int userRank = 0;
  bool playDefeatedAnim = false;
  RoutineHandle positioning;
  Tween animation;
};

}  // namespace game
