#include "lobby/features/lobby_feature_inventory.h"

#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "lobby/features/unlock_feature_tutorial.h"

namespace game {

void LobbyFeatureInventory::ShowHandle(Callback<> onShowed) {
  unlockInventoryFeature->ShowOnce(UserSaveData::Ins()->showedNewInventory, inventoryFeature->GetObject(),
                                   std::move(onShowed));
}

void LobbyFeatureInventory::Hide() { unlockInventoryFeature->GetObject().SetActive(false); }

}  // namespace game
