#pragma once

#include "foundation/prelude.h"

namespace game {

/// What a booster button hands to its skill, which keeps it.
struct BoosterUIProduct {
  Ref<Object> targetTrans;       // where effects and companions appear
  Template boosterSample;        // the skill's effect or companion
  Template impactBoosterSample;  // may be empty
  float durationBoost = 0.f;     // seconds
  float valueBoost = 0.f;

  void ShowImpact() const;
};

}  // namespace game
