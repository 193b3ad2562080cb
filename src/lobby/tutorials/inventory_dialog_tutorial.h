#pragma once

#include "lobby/interface_fwd.h"
#include "meta/inventory/area_dialog.h"

namespace game {

class LobbyFeatureInventory;
class LobbyFishFeatureUnlockView;
class ShopBoosterGroup;

/// The boosters bag inside the lobby that unlocks it, which tells the tutorial when it has opened and closed.
class InventoryDialogTutorial : public AreaDialog {
 public:
  Ref<LobbyFishFeatureUnlockView> lobbyController;
  Ref<ShopBoosterGroup> boosterGroup;
  Ref<LobbyFeatureInventory> featureController;

  /// The slot was picked.
  void NextStepTutorial();

 protected:
  void OnShow() override;
  void ShowHandle() override;
  void OnAnimShowFinish() override;
  void OnAnimHideFinish() override;

 private:
  bool isShown = false;  // since it was last put away
};

}  // namespace game
