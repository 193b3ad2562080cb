#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/view/view.h"

namespace game {

class LeaderboardScrollerController;
class LeaderboardScrollerItem;
class UILeagueItem;
class UILeageWaveItem;

/// The league from the lobby's league button: the ladder of leagues with the player's marked, the starfish still
/// needed to climb, the player's place among all players, and the whole board. Kept after hiding.
class LeaderboardDialog : public View {
 public:
  Ref<Object> conditionGameObj;
  Ref<ui::Text> conditionText;
  LocalizeObject conditionLocalizeObj;
  Ref<ui::RectTransform> selectBar;
  Ref<ui::Text> totalPlayerDisplayText;
  Ref<ui::Text> topPercentText;
  LocalizeObject topPercentLocalizeObj;
  std::vector<Ref<ui::RectTransform>> layoutGroupRects;
  std::vector<Ref<UILeagueItem>> leagueItems;
  std::vector<Ref<UILeageWaveItem>> leageWaveItems;
  Ref<LeaderboardScrollerController> leaderboardScrollerController;
  Ref<LeaderboardScrollerItem> userLeagueInfo;

  void UpdateUI();

 private:
  void OnShow() override;
  void OnAnimHideFinish() override;
  Routine ScrollToPlayer();
};

/// Puts `value` for the first "%d" of `text`.
std::string FillPercentD(std::string text, int value);

}  // namespace game
