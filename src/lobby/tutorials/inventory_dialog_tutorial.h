#pragma once

#include "foundation/view/view.h"
#include "lobby/interface_fwd.h"

namespace game {

class LobbyFeatureInventory;
class LobbyFishFeatureUnlockView;
class ShopBoosterGroup;

/// The inventory inside the lobby that unlocks it, which tells the tutorial when it has opened and closed.
class InventoryDialogTutorial : public View {
 public:
  Ref<LobbyFishFeatureUnlockView> lobbyController;
  Ref<ShopBoosterGroup> boosterGroup;
  Ref<LobbyFeatureInventory> featureController;

  /// The slot was picked.
  void NextStepTutorial();

 protected:
  void OnAnimShowFinish() override;
  void OnAnimHideFinish() override;
};

}  // namespace game
