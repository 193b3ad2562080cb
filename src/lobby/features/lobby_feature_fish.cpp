#include "lobby/features/lobby_feature_fish.h"

#include "data/save/user_save_data.h"
#include "engine/ui/button.h"
#include "lobby/features/unlock_feature_tutorial.h"

namespace game {

void LobbyFeatureFish::ShowHandle(Callback<> onShowed) {
  bool& showed = UserSaveData::Ins()->showedNewFishBook;
  Log::Error("show new fish book: {}", showed ? "True" : "False");
  unlockFishFeature->ShowOnce(showed, fishBookFeature->GetObject(), std::move(onShowed));
}

void LobbyFeatureFish::Hide() { unlockFishFeature->GetObject().SetActive(false); }

}  // namespace game
