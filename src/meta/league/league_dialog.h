#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/view/view.h"
#include "meta/league/league_ui_data.h"

namespace game {

class AnimationDOTweenManager;
class LeaderboardRankUpController;
class LeaderboardScrollerController;
class LeaderboardScrollerItem;

/// After a level that brought starfish: they fly into the player's row and are counted up; then, when the player has
/// climbed, the board plays the rank-up. Opened by the lobby's pop-up chain; a skip control hurries each phase, and the
/// continue button closes it.
class LeagueDialog : public View {
 public:
  Ref<LeaderboardScrollerItem> userLeagueCurrentInfo;  // counts up
  Ref<ui::CanvasGroup> userLeagueCurrentInfo_CanvasGroup;
  Ref<AnimationDOTweenManager> userLeagueCurrentInfoAnim;
  Ref<LeaderboardScrollerItem> userLeagueCurrentInfo_Skip;  // the same row, as it ends
  Ref<ui::CanvasGroup> userLeagueCurrentInfo_Skip_CanvasGroup;
  Ref<LeaderboardRankUpController> leaderboardUI;
  Ref<ui::CanvasGroup> leaderboardUI_CanvasGroup;
  Ref<AnimationDOTweenManager> leaderboardUIAnim;  // its show, which starts the rank-up as it ends
  Ref<LeaderboardScrollerController> leaderboardUI_Skip;
  Ref<ui::CanvasGroup> leaderboardUI_Skip_CanvasGroup;
  std::vector<Ref<ui::Image>> leagueIcons;
  std::vector<Ref<ui::Text>> leagueNames;
  std::vector<LeagueUIData> leagueUIDatas = LeagueLooks();
  Ref<Object> starfishRect;
  Ref<Object> continueButtonObj;

  void UpdateUI();
  /// Once the dialog is on screen.
  void StartStarfishAnim();
  void SkipAnim();
  void DoneLeaderboardAnim();
  void ActiveLeaderboard();
  static Color HexToColor(std::string_view hex);

 private:
  void OnShow() override;
  void OnAnimShowFinish() override;
  void OnHide() override;

  static void Show(const Ref<ui::CanvasGroup>& group, bool isShown);
  void StartLeaderboard();

  bool isStartStarfishAnim = false;
  bool isDoneStarfishAnim = false;
  bool isStartLeaderboardAnim = false;
  bool isDoneLeaderboardAnim = false;
  Tween fallback;
  Tween pause;
};

}  // namespace game
