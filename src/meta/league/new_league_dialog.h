#pragma once

#include <vector>

#include "data/config/meta/leaderboard_config.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localize_object.h"
#include "foundation/view/view.h"
#include "meta/league/league_ui_data.h"

namespace game {

class AnimationDOTweenManager;

/// The promotion: opened by the lobby's pop-up chain once the player leads a league below the top, it moves the player
/// up one league onto a fresh board and shows the climb on the ladder. Kept after hiding.
class NewLeagueDialog : public View {
 public:
  /// The player has a new league.
  static inline Static<Event<>> OnGetNewTier;

  Ref<Object> startAnimNode;  // switching it on starts the promotion's show
  Ref<ui::Image> iconFade;
  Ref<ui::Image> iconShadow;
  std::vector<Ref<ui::Image>> iconOverlays;
  std::vector<Ref<ui::Text>> leagueNames;
  std::vector<LeagueUIData> leagueUIDatas = LeagueLooks();
  std::vector<Ref<AnimationDOTweenManager>> skipNewLeagueAnimation;
  std::vector<Ref<UILeagueItem>> leagueItems;
  std::vector<Ref<UILeageWaveItem>> leageWaveItems;
  Ref<ui::RectTransform> selectBar;
  Ref<ui::Text> defeatedPercentText;
  LocalizeObject defeatedPercentLocalizeObj;

  LeagueTier oldUserTier{};
  LeagueTier newUserTier{};

  void UpdateUI();
  void DoNewLeagueUIAnimation();
  /// Started by the promotion's show.
  void DoRankUpAnimation();
  void SkipNewLeagueAnim();
  void SkipRankUpAnim();

 private:
  void OnShow() override;
  void OnAnimHideFinish() override;

  Ref<ui::RectTransform> newTierTransform;
  Ref<UILeageWaveItem> newLeagueWaveItem;
  std::vector<Tween> rankUpAnimations;
};

}  // namespace game
