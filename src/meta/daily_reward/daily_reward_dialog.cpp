#include "meta/daily_reward/daily_reward_dialog.h"

#include "data/database.h"
#include "level/game_event.h"
#include "lobby/topbar/topbar.h"
#include "meta/rewards/ui_reward.h"
#include "meta/rewards/ui_reward_claimed.h"

namespace game {

void DailyRewardDialog::OnShow() {
  View::OnShow();
  GameEvent::OnShowReward->Add(this, &DailyRewardDialog::ClaimRewardHanle);
  Topbar::SendBehind(*this);
  grantRewardUI->SetActive(false);
  // The claim panel starts listening to the rewards at its first activation, and stays hidden till a claim.
  rewardClaimUI->SetActive(true);
  rewardClaimUI->SetActive(false);
  // Shown again over its own claim panel, for a new day: hiding the panel has just granted the list on show. The end
  // of its hand-out must not close the dialog, and the grid, drawn after it, shows that day claimed.
  if (rewardClaimed) rewardClaimed->StopClaimAnim();
  dailyRewardUI->SetActive(true);
  isGrantRewardOpen = false;
  Database::Tracking(AnalyticsEventDefine::dailyrw_open, {AnalyticsValues::Player(), *sourceOpen});
}

void DailyRewardDialog::ClaimRewardHanle(const std::vector<RewardData>& rewards) {
  dailyRewardUI->SetActive(false);
  if (!isGrantRewardOpen) {
    rewardClaimUI->SetActive(true);
    return;
  }
  ShowGranted(rewards);
  grantRewardUI->SetActive(true);
  // The hidden claim panel has the same list and pays it, once the day button has recorded which day this is.
  Tween::CallAfterReal(this, 0.f, [this] { rewardClaimed->ClaimReward(); });
}

void DailyRewardDialog::ShowGranted(const std::vector<RewardData>& rewards) {
  while (grantCells.size() < rewards.size()) {
    grantCells.push_back(grantCellSample.Instantiate(grantContainer).Get<UIRewardExt>());
  }
  for (const auto& cell : grantCells) cell->GetObject().SetActive(false);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    grantCells[i]->UpdateUI(rewards[i]);
    grantCells[i]->GetObject().SetActive(true);
  }
}

void DailyRewardDialog::OnHide() {
  View::OnHide();
  GameEvent::OnShowReward->Remove(this);
  if (rewardClaimed) rewardClaimed->StopClaimAnim();
  Topbar::BringToFront(*this);
}

}  // namespace game
