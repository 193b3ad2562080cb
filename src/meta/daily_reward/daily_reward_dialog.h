#pragma once

#include <vector>

#include "data/config/meta/reward_data.h"
#include "foundation/view/view.h"

namespace game {

class UIRewardClaimed;
class UIRewardExt;

/// The cycle of daily gifts, opened from the lobby: the day grid, then the panel that grants a claimed day's rewards.
class DailyRewardDialog : public View {
 public:
  static constexpr int kOpenedByButton = 1;
  static constexpr int kOpenedAutomatically = 2;

  /// One of the two above, for analytics. Set by the opener.
  static inline Static<int> sourceOpen;

  Ref<Object> dailyRewardUI, grantRewardUI, rewardClaimUI;
  Ref<UIRewardClaimed> rewardClaimed;  // the claim panel's lister, which also grants for the grant panel
  Ref<Object> grantContainer;          // the grant panel's row of cells
  Template grantCellSample;            // builds a UIRewardExt

  /// The next claim shows the grant panel in place of the claim panel: its rewards go straight into the bag, with
  /// no offer to double them. A missed day that the player has watched a video for is claimed this way.
  void MarkGrantRewardOpen() { isGrantRewardOpen = true; }
  bool IsGrantRewardOpen() const { return isGrantRewardOpen; }

 private:
  void OnShow() override;
  void OnHide() override;
  void ClaimRewardHanle(const std::vector<RewardData>& rewards);
  void ShowGranted(const std::vector<RewardData>& rewards);

  std::vector<Ref<UIRewardExt>> grantCells;

  bool isGrantRewardOpen = false;
};

}  // namespace game
