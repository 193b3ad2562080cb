#pragma once

#include "foundation/prelude.h"

namespace game {

class GameController;

/// The testers' panel of a level, behind a gear on the left edge: eight-direction movement, the camera's size and a
/// switch for each kind of booster. The level interface adds it in the test profile only.
void AddDevPanel(Object& parent, GameController& controller);

}  // namespace game
