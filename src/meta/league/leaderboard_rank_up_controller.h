#pragma once

#include "data/save/leaderboard_save_data.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

class LeaderboardScrollerController;

/// Drives the board of the league dialog after a level: it takes the live starfish into the saved board, and plays the
/// player's climb from the old rank to the new one. Touches are blocked while it plays; the player's first drag
/// afterwards puts the real row in the clone's place.
class LeaderboardRankUpController : public Component {
 public:
  Ref<LeaderboardScrollerController> scroller;
  Ref<Object> maskBlockRaycast;
  int totalCellVisible = 8;
  bool isTest = false;  // a made-up board, to look at the animation
  bool sendTrackingEvent = true;
  Event<> OnRankUpDone;
  Event<> OnBeginDrag;

  LeaderboardAnimScrollerData oldUserDataWithOldScore;
  LeaderboardAnimScrollerData oldUserData;
  LeaderboardAnimScrollerData copyUserData;

  /// Started when the dialog's board has appeared.
  void RunAnim();
  void RankUp(int newRank);
  void SetCloneScrollItemTarget(Ref<Object> target);
  Ref<Object> GetCellTransform(int index) const;
  void SetUp(std::vector<LeaderboardAnimScrollerData> rows, LeaderboardAnimScrollerData userRow, int visible);

 private:
  void OnCreate() override;
  void OnEnable() override;

  void PrepareBoard();
  void ShowPreview();
  void OnRunAnimDone();
  void OnUserBeginDrag();
};

}  // namespace game
