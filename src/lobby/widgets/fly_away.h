#pragma once

#include "foundation/prelude.h"

namespace game {

/// How a reward is put away: it swells, darts to the button that keeps it, shrinking and turning, and is switched off.
/// That takes 1.3 s of real time after the delay.
void FlyAway(Object& item, float delay, Vec2 destination, Callback<> onMoveDone = {}, Callback<> onAnimDone = {});

}  // namespace game
