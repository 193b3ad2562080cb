/*
 * When enabled with a non-empty list, clears the image cache if validation fails, then displays
 * each loader.
 */
#include "lobby/lobby_map.h"

namespace game {

void LobbyMap::OnEnable() {
  if (mapLoader.empty()) return;
  if (GameImage::ValidateMapImage(mapLoader)) {
    Log::Error("Map Image True");
  } else {
    Log::Error("Map Image False");
    GameImage::ClearMapImage();
  }
  for (auto& loader : mapLoader) loader.Display();
}

}  // namespace game
