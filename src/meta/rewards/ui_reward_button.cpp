/*
 * Shows a list of rewards on a button and hands it out on a press, straight away or after a
 * rewarded video. ToggleUI sets the look, and OnClaimBtnHandle reads adsUIObject back to choose
 * the path, so that object's visibility is state and not just decoration. Both paths end in
 * ClaimReward.
 */
#include "meta/rewards/ui_reward_button.h"

#include "level/game_event.h"
#include "meta/rewards/ui_reward.h"
#include "startup/ads/rewarded_offer.h"

namespace game {

void UIRewardButton::UpdateUI(const std::vector<RewardData>& list, Callback<> onClaim) {
  rewardDatas = list;
  claimAction = std::move(onClaim);
  // Goes by cells, so rewards beyond the last cell are not drawn, yet ClaimReward still hands out
  // the whole list.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const bool isUsed = i < list.size();
    rewards[i]->GetObject().SetActive(isUsed);
    if (isUsed) rewards[i]->UpdateUI(list[i]);
  }
}

void UIRewardButton::ToggleUI(bool isOpen, bool isClaimed, bool isRewardAds) {
  rewardButton->SetInteractable(isOpen && !isClaimed);
  lockUIObject->SetActive(!isOpen);
  openUIObject->SetActive(isOpen);
  adsUIObject->SetActive(isRewardAds);
  claimUIObject->SetActive(isClaimed);
}

void UIRewardButton::OnClaimBtnHandle() {
  if (!adsUIObject->IsActive()) return ClaimReward();
  onRewardAdsClick();
  // Without a video the toast says so, and the day stays as it was.
  RequestRewardedVideo({this,
                        [this] {
                          onRewardAdsSuccess();
                          ClaimReward();
                        }},
                       {this, [this] { onRewardAdsFail(); }});
}

void UIRewardButton::ClaimReward() {
  // Goes first, so the button is already disabled when the listeners and the owner run.
  ToggleUI(true, true, false);
  GameEvent::OnShowReward(rewardDatas);
  claimAction();
}

}  // namespace game
