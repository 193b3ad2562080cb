#pragma once

#include <vector>

#include "data/save/leaderboard_save_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

class AnimationDOTweenManager;

/// One row of a league board: rank with its badge, the avatar in its frame's colour, name and score. The player's
/// row has colours of its own. A view of the recycling list, or the clone that flies over it.
class LeaderboardScrollerItem : public Component {
 public:
  Ref<ui::Image> midPart, headPart, tailPart;
  Color midPartOtherUserColor, midPartMainUserColor;
  Color headPartOtherUserColor, headPartMainUserColor;
  Color tailPartOtherUserColor, tailPartMainUserColor;
  std::vector<Ref<Object>> rankGroup;  // badge i for rank i + 1; the last for every rank beyond
  Ref<ui::Text> rankTxt;
  Ref<ui::Image> avatarContainer;
  Ref<ui::Image> border;
  Ref<ui::Text> userNameTxt;
  Ref<ui::Text> scoreTxt;
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<AnimationDOTweenManager> defeatedAnim;

  LeaderboardAnimScrollerData data;

  void SetUp(const LeaderboardAnimScrollerData& row);
  void SetRankUI(int rank);
  /// Shown or hidden, keeping its place.
  void Active(bool isShown) const { canvasGroup->SetAlpha(isShown ? 1.f : 0.f); }
  void RunDefeatedAnim(float delay);
  Tween RankAnimRun(int newRank, float time);
  Tween ScoreAnimRun(int newScore, float time);

 private:
  int currentRankObjIndex = -1;
  Tween defeatedDelay;
};

}  // namespace game
