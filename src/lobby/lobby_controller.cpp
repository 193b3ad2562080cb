/*
 * Sets up the lobby for the current level: the player's fish on its stand, then the background,
 * then `Ins`, which the loading screen waits for before it calls LoadLobbyView. A missing level
 * record, stand, model or background is logged and does not keep `Ins` from being set.
 * LoadLobbyView chooses the view by whether a feature is still running.
 */
#include "lobby/lobby_controller.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "foundation/ext/addressable_ext.h"
#include "foundation/view/view_manager.h"
#include "level/anim/spine_anim.h"
#include "lobby/features/feature_marks.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

/// The fish that the player starts with is never presented as new.
void MarkFirstCharacterAsMet() {
  auto& met = UserSaveData::Ins()->inventory.newCharacter1stTimes;
  const auto& levels = Database::Ins()->levelRemote;
  // Nothing is added when a fish has been met before or the level table is missing or empty; the
  // last test also guards front() below.
  if (!met.empty() || !levels || levels->levelConfig.empty()) return;
  if (const auto& first = levels->levelConfig.front().mainCharacter) met.push_back(first->character);
}

}  // namespace

void LobbyController::LoadLobbyView() const {
  ViewManager::Ins()->Show(FeatureMarks::AnyIsRunning() ? fishFeatureViewOpen : firstViewOpen);
}

Routine LobbyController::SetUp() {
  uuid = platform::Services::Get().device.UniqueIdentifier();

  // The loading screen waits for `Ins`, so whatever is missing here is only left out.
  if (const LevelConfigData* level = Database::Ins()->GetCurrentLevelData()) {
    if (FishConfig* character = level->mainCharacter.character) {
      engine::Guarded("lobby fish", [&] { PlaceCharacter(*character); });
    }
    if (const LobbyConfigData* lobby = Database::lobbyConfig()->GetLobbyConfig(level->lobbyBG)) {
      co_await AddressableExt::InstantiateAssetAsync(lobby->lobbyBGAR, bgPoint->Position());
    } else {
      Log::Error("The lobby has no background named \"{}\"", level->lobbyBG);
    }
  } else {
    Log::Error("The lobby found no record of level {}", UserSaveData::Ins()->curLevel);
  }
  // Set after the background has been awaited, so that the loading screen stays up until then.
  Ins = this;
  MarkFirstCharacterAsMet();
}

void LobbyController::PlaceCharacter(FishConfig& character) {
  currentMc = character.nameFish;
  // The stand's name need only occur within the fish's, and the first match in the list wins: of
  // stands named "Ray" and "RayBlue", in this order, both fit "RayBlue2" and "Ray" is taken.
  const auto stand = std::ranges::find_if(
      lobbyPosition, [this](const LobbyPosition& each) { return currentMc.find(each.nameFish) != std::string::npos; });
  const Template model = character.Model();
  if (stand == lobbyPosition.end() || !model) return Log::Error("The lobby has no stand or no model for {}", currentMc);

  // Under its point, which sways.
  Object& fish = model.Instantiate(stand->point);
  fish.SetLocalScale(stand->scaleFactor);
  if (const auto anim = fish.GetInChildren<SpineAnim>()) anim->SetDefault();
}

}  // namespace game
