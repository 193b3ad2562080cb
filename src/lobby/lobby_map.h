#pragma once

#include <vector>

#include "data/remote/game_image.h"
#include "foundation/prelude.h"

namespace game {

/// Shows the lobby's packaged pictures from the image cache, which keeps those of one lobby at most.
class LobbyMap : public Component {
 public:
  std::vector<GameImage::MapLoader> mapLoader;

 private:
  void OnEnable() override;
};

}  // namespace game
