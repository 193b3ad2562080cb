#pragma once

namespace game {

/// The kinds of booster. The numbers are stored in saves and in the level file.
enum class BoosterDefine {
  Starfish = 0,
  Speed_Boost = 1,
  Shrink = 2,
  Lightbulb = 3,
  Lightbean = 4,
  First_Fury = 5,
  Shield_Fish = 6,
  Extra_Life = 7,
  Frenzy_Bonus = 8,
  Stun = 9,
  Time_Bonus = 10,
  Loony_Lure = 11,
  Starfish_Mermaid = 12,
  None = 13,  // an empty equip slot
};

}  // namespace game
