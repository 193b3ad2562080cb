#include "meta/daily_reward/daily_reward_dialog.h"

#include "data/database.h"
#include "level/game_event.h"
#include "lobby/topbar/topbar.h"

namespace game {

void DailyRewardDialog::OnShow() {
  View::OnShow();
  GameEvent::OnShowReward->Add(this, &DailyRewardDialog::ClaimRewardHanle);
  Topbar::SendBehind();
  dailyRewardUI->SetActive(true);
  grantRewardUI->SetActive(false);
  // The claim panel starts listening to the rewards at its first activation, and stays hidden till a claim.
  rewardClaimUI->SetActive(true);
  rewardClaimUI->SetActive(false);
  isGrantRewardOpen = false;
  Database::Tracking(AnalyticsEventDefine::dailyrw_open, {AnalyticsValues::Player(), *sourceOpen});
}

void DailyRewardDialog::ClaimRewardHanle(const std::vector<RewardData>& /*rewards*/) {
  dailyRewardUI->SetActive(false);
  (isGrantRewardOpen ? grantRewardUI : rewardClaimUI)->SetActive(true);
}

void DailyRewardDialog::OnHide() {
  View::OnHide();
  GameEvent::OnShowReward->Remove(this);
  Topbar::BringToFront();
}

}  // namespace game
