#pragma once

#include "lobby/features/spotlight_feature.h"

namespace game {

/// Unlocks the fish book: its button, the first fish, that fish's reward, and the way out.
class LobbyFeatureFish : public SpotlightFeature {
 public:
  Ref<UnlockFeatureTutorial> unlockFishFeature;

  void ShowHandle(Callback<> onShowed) override;
  void Hide() override;
};

}  // namespace game
