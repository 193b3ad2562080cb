#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "population/boosters/booster_define.h"
#include "population/boosters/booster_skill.h"

namespace game {

class GameController;

/// The button of one equip slot. It spends a booster from the inventory and fires its skill, as a pickup would.
class UIInGameBooster : public Component {
 public:
  Ref<GameController> controller;
  Ref<ui::Text> amountTxt;
  Ref<ui::Image> iconImg;

  BoosterDefine CurBooster() const { return curBooster; }
  int Amount() const { return amount; }

  /// Shows the button only when the player has some of that kind.
  void SetUp(BoosterDefine define);
  void UseBooster();

 private:
  void SetAmount(int value);

  BoosterDefine curBooster = BoosterDefine::None;
  int amount = 0;
  std::unique_ptr<IBoosterSkill> booster;
};

}  // namespace game
