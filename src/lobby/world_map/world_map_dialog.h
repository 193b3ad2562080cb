#pragma once

#include "foundation/view/view.h"

namespace game {

class UIWorldMap;

/// The world map, opened from the top bar. Its parameter is the name of the player's fish, as a std::string.
class WorldMapDialog : public View {
 public:
  Ref<UIWorldMap> worldMap;

 private:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace game
