#pragma once

#include "lobby/interface_fwd.h"

namespace game {

class UnlockFeatureTutorial;

/// One of the features that the lobby unlocks. Part of the LobbyFishFeatureUnlockView.
class LobbyFeature : public Component {
 public:
  /// Presents the feature unless that was done before, and calls back when nothing is left to wait for.
  virtual void ShowHandle(Callback<> onShowed) = 0;
  /// Puts its pop-up away.
  virtual void Hide() = 0;
};

/// The daily gift, which is unlocked as soon as its pop-up is over.
class LobbyFeatureDailyReward : public LobbyFeature {
 public:
  Ref<UnlockFeatureTutorial> unlockDailyRewardFeature;
  Ref<Object> dailyRewardFeature;  // its button

  void ShowHandle(Callback<> onShowed) override;
  void Hide() override;
};

}  // namespace game
