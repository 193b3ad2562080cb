#pragma once

#include "population/boosters/booster_skill.h"

// The skills that only pass their value or duration on to the level.

namespace game {

/// The player's fish swims faster for a while.
class B_Speed : public IBoosterSkill {
  void Affect() override;
};

/// Opens the player's light to its widest.
class B_Lightbulb : public IBoosterSkill {
  void Affect() override;
};

/// Widens the player's light by one stage.
class B_Lightbean : public IBoosterSkill {
  void Affect() override;
};

class B_ExtraLife : public IBoosterSkill {
  void Affect() override;
};

class B_FrenzyBonus : public IBoosterSkill {
  void Affect() override;
};

/// Stuns every enemy, and sets off every mine harmlessly.
class B_Stun : public IBoosterSkill {
  void Affect() override;
};

/// Adds seconds to a timed level's countdown.
class B_TimeBonus : public IBoosterSkill {
  void Affect() override;
};

}  // namespace game
