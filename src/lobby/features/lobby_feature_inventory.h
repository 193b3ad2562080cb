#pragma once

#include "lobby/features/spotlight_feature.h"

namespace game {

/// Unlocks the inventory: its button, a slot, a booster to put there, and the way out.
class LobbyFeatureInventory : public SpotlightFeature {
 public:
  Ref<UnlockFeatureTutorial> unlockInventoryFeature;

  void ShowHandle(Callback<> onShowed) override;
  void Hide() override;
};

}  // namespace game
