#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "lobby/interface_fwd.h"

namespace game {

/// One level on the world map.
class UIDotWorldMap : public Component {
 public:
  int levelDot = 0;
  Ref<ui::Image> dotImg;
  Ref<Object> arrowParent, anchorMcPoint;

  /// Whichever of the three marks is given moves to this dot.
  void SetUp(engine::Sprite dotStatus, Ref<Object> arrow = {}, Ref<Object> mc = {},
             Ref<Object> hightlightCurrentMap = {});
};

/// The whole road of levels, with the player's fish at the current one. Part of the loading and world-map dialogs.
class UIWorldMap : public Component {
 public:
  engine::Sprite dotMapEnable;   // a passed level
  engine::Sprite dotMapDisable;  // any other
  Ref<Object> arrowCurrentMap, hightlightCurrentMap;
  std::vector<Ref<UIDotWorldMap>> dots;
  std::vector<std::string> characterName;
  std::vector<Ref<Object>> characterUI;  // the picture for each name

  /// False, with nothing changed, when the current level lies beyond the map.
  bool ActiveMap(std::string_view mcName);
  /// Every dot passed and none marked: the look of a player who has gone past the map's end.
  void ShowAllPassed();

 private:
  void OnDisable() override { HideCharacter(); }

  void HideCharacter();

  Ref<Object> curMc;
};

}  // namespace game
