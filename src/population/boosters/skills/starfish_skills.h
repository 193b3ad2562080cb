#pragma once

#include "population/boosters/booster_skill.h"

namespace game {

/// Scores its value, and counts one starfish for the level's report and the league.
class B_Starfish : public IBoosterSkill {
 protected:
  void Collect(int score) const;

 private:
  void Affect() override;
};

/// The mermaid's: each one eaten is worth more than the last.
class B_Starfish_Mermaid : public B_Starfish {
 public:
  int Counter = 1;  // the rank of the starfish that is being eaten

 private:
  void Affect() override;
};

}  // namespace game
