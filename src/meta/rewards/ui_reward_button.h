#pragma once

#include <vector>

#include "data/config/meta/reward_data.h"
#include "engine/ui/button.h"
#include "foundation/prelude.h"

namespace game {

class UIReward;

/// A button that hands out a list of rewards once: locked, open, open for a rewarded video, or claimed. Its claim
/// raises GameEvent::OnShowReward for the panel that grants them, then tells its owner.
class UIRewardButton : public Component {
 public:
  Ref<Object> lockUIObject, openUIObject, adsUIObject, claimUIObject;
  Ref<ui::Button> rewardButton;
  std::vector<Ref<UIReward>> rewards;  // the cells
  Event<> onRewardAdsClick, onRewardAdsSuccess, onRewardAdsFail;

  /// Reward i goes to cell i; cells without a reward are hidden.
  void UpdateUI(const std::vector<RewardData>& list, Callback<> onClaim);
  virtual void ToggleUI(bool isOpen, bool isClaimed, bool isRewardAds);
  virtual void OnClaimBtnHandle();
  virtual void ClaimReward();

  const std::vector<RewardData>& RewardDatas() const { return rewardDatas; }

 private:
  std::vector<RewardData> rewardDatas;
  Callback<> claimAction;
};

}  // namespace game
