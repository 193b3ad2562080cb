#pragma once

#include <functional>
#include <vector>

#include "data/config/meta/reward_data.h"
#include "foundation/prelude.h"

namespace game {

class UIRewardExt;

/// The panel that lists the rewards of a claim, offers to double them for a rewarded video, and grants them: boosters
/// to the inventory, gold to the balance. It listens to GameEvent::OnShowReward for its whole life, from its first
/// activation, and grants a list that it has shown at most once. Whatever it still shows when it closes, when it goes,
/// or when the game goes to the background, is granted then.
class UIRewardClaimed : public Component {
 public:
  static constexpr float kBoosterFlightSeconds = 1.3f;  // real time

  Ref<Object> container;
  Template cellSample;            // builds a UIRewardExt
  Ref<UIRewardExt> templateCell;  // the first cell, built with the panel
  Ref<Object> doubleRewardButtonObj;
  Event<> onClaimAnimStart, onClaimAnimEnd;

  void UpdateUI(const std::vector<RewardData>& list);
  void DoubleRewardHandle();
  void ClaimReward();
  /// Forgets the end of a hand-out still in flight, so that it cannot close a later showing.
  void StopClaimAnim() const { claimAnimEnd.Kill(); }

  bool IsDoubleReward() const { return isDoubleReward; }
  bool IsRewardClaimed() const { return isRewardClaimed; }

 private:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Grants a list that is on show and not yet granted.
  void ClaimUnclaimed(bool isSaved);
  /// Adds each reward of the list, by the amount that `amountOf` makes of it; answers whether one was a booster.
  bool Pay(const std::function<int(float)>& amountOf) const;
  /// Grants what the doubling adds to a list already granted undoubled.
  void TopUpToDouble();

  std::vector<Ref<UIRewardExt>> uIRewards;
  std::vector<RewardData> rewards;
  bool isDoubleReward = false;
  bool isRewardClaimed = false;
  bool isClaimedForPlayer = false;  // granted without a press: on closing, leaving, or going to the background
  bool hasShown = false;            // a list has been put on show
  Tween claimAnimEnd;
};

}  // namespace game
