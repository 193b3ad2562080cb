#include "meta/rewards/ui_reward_claimed.h"

#include <cmath>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "engine/app.h"
#include "level/game_event.h"
#include "lobby/screen/lobby_view.h"
#include "lobby/topbar/topbar.h"
#include "meta/rewards/ui_reward.h"
#include "startup/ads/rewarded_offer.h"

namespace game {
namespace {

constexpr char kPlacement[] = "daily_x2";

/// Truncated toward zero, as amounts are granted in whole units.
int WholeAmount(float amount, bool isDoubled) {
  return static_cast<int>(std::trunc(isDoubled ? amount * 2.f : amount));
}

bool InventoryPointShown() {
  const Ref<LobbyView> lobby = *LobbyView::Instance;
  return lobby && lobby->inventoryPoint && lobby->inventoryPoint->IsActiveInScene();
}

}  // namespace

void UIRewardClaimed::OnCreate() {
  uIRewards.push_back(templateCell);
  GameEvent::OnShowReward->Add(this, &UIRewardClaimed::UpdateUI);
}

void UIRewardClaimed::UpdateUI(const std::vector<RewardData>& list) {
  StopClaimAnim();
  rewards = list;
  isDoubleReward = false;
  isRewardClaimed = false;
  isClaimedForPlayer = false;
  hasShown = true;
  doubleRewardButtonObj->SetActive(true);

  while (uIRewards.size() < rewards.size()) {
    Object& cell = cellSample.Instantiate(container);
    uIRewards.push_back(cell.Get<UIRewardExt>());
  }
  for (const auto& cell : uIRewards) cell->GetObject().SetActive(false);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    uIRewards[i]->UpdateUI(rewards[i]);
    uIRewards[i]->GetObject().SetActive(true);
  }

  Database::Tracking(AnalyticsEventDefine::rw_prompt, {kPlacement, AnalyticsValues::Level()});
  Database::Tracking(AnalyticsEventDefine::rw_daily_x2, AnalyticsValues::Player());
}

void UIRewardClaimed::DoubleRewardHandle() {
  Database::Tracking(AnalyticsEventDefine::rw_click, {kPlacement, AnalyticsValues::Level()});
  Database::Tracking(AnalyticsEventDefine::rw_daily_x2_click, AnalyticsValues::Player());
  // Without a video the toast says so, and the x2 button stays.
  RequestRewardedVideo({this, [this] {
                          if (isRewardClaimed) {
                            // The list was granted on the player's behalf while the video played, as the game
                            // went to the background: the video still doubles it. After a press it is too late.
                            if (isClaimedForPlayer && !isDoubleReward) TopUpToDouble();
                            return;
                          }
                          isDoubleReward = true;
                          doubleRewardButtonObj->SetActive(false);
                          for (const auto& cell : uIRewards) {
                            if (cell->GetObject().IsActive()) cell->DoubleReward();
                          }
                        }});
}

void UIRewardClaimed::ClaimReward() {
  // A second press, or a press after the list was granted for leaving, grants nothing.
  if (isRewardClaimed || !hasShown) return;
  isRewardClaimed = true;

  const bool hasBooster = Pay([this](float amount) { return WholeAmount(amount, isDoubleReward); });
  onClaimAnimStart();
  for (const auto& cell : uIRewards) {
    if (cell->GetObject().IsActive()) cell->RunAnim();
  }
  const float endDelay = hasBooster && InventoryPointShown() ? kBoosterFlightSeconds : 0.f;
  claimAnimEnd = Tween::CallAfterReal(this, endDelay, [this] { onClaimAnimEnd(); });
}

bool UIRewardClaimed::Pay(const std::function<int(float)>& amountOf) const {
  UserSaveData& save = *UserSaveData::Ins();
  std::int64_t gold = 0;
  bool hasBooster = false;
  for (const RewardData& reward : rewards) {
    const int amount = amountOf(reward.amount);
    if (reward.type == RewardType::Gold) {
      gold += amount;
    } else {
      hasBooster = hasBooster || reward.type == RewardType::Booster;
      save.inventory.AddBooster(reward.boosterType, amount);
    }
  }
  if (gold > 0) {
    Topbar::SetGoldAnimStartPosition({});
    UserCurrency::From = "daily_reward";
    save.currency.AddCurrency(CurrencyDefine::GOLD, static_cast<int>(std::min<std::int64_t>(gold, INT32_MAX)),
                              /*isRunAnim=*/true);
  }
  return hasBooster;
}

void UIRewardClaimed::TopUpToDouble() {
  isDoubleReward = true;
  Pay([](float amount) { return WholeAmount(amount, true) - WholeAmount(amount, false); });
  UserSaveData::Ins()->ForceSave();
}

void UIRewardClaimed::ClaimUnclaimed(bool isSaved) {
  if (!hasShown || isRewardClaimed) return;
  isClaimedForPlayer = true;
  ClaimReward();
  if (isSaved) UserSaveData::Ins()->ForceSave();
}

void UIRewardClaimed::OnFocus(bool hasFocus) {
  if (!hasFocus) ClaimUnclaimed(true);
}

// Closing the panel grants what it shows, so that a list is never left waiting for another to replace it.
void UIRewardClaimed::OnDisable() { ClaimUnclaimed(!engine::App::IsQuitRequested()); }

// The last focus loss has saved everything by now.
void UIRewardClaimed::OnDestroy() { ClaimUnclaimed(false); }

}  // namespace game
