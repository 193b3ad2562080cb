#pragma once

#include "population/boosters/booster_skill.h"

// The skills that release a companion, which does the work over time.

namespace game {

/// Stops every bigger fish, and fires a missile at each that shrinks it.
class B_Shrink : public IBoosterSkill {
  void Affect() override;
};

/// A guardian joins the player.
class B_ShieldFish : public IBoosterSkill {
  void Affect() override;
};

/// A lure crosses the screen and draws the bigger fish off the map.
class B_LoonyLure : public IBoosterSkill {
  void Affect() override;
};

}  // namespace game
