#pragma once

#include <vector>

#include "data/config/meta/reward_data.h"
#include "foundation/view/view.h"

namespace game {

/// The cycle of daily gifts, opened from the lobby: the day grid, then the panel that grants a claimed day's rewards.
class DailyRewardDialog : public View {
 public:
  static constexpr int kOpenedByButton = 1;
  static constexpr int kOpenedAutomatically = 2;

  /// One of the two above, for analytics. Set by the opener.
  static inline Static<int> sourceOpen;

  Ref<Object> dailyRewardUI, grantRewardUI, rewardClaimUI;

  /// The next claim shows the grant panel in place of the claim panel.
  void MarkGrantRewardOpen() { isGrantRewardOpen = true; }

 private:
  void OnShow() override;
  void OnHide() override;
  void ClaimRewardHanle(const std::vector<RewardData>& rewards);

  bool isGrantRewardOpen = false;
};

}  // namespace game
