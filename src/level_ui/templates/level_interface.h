#pragma once

#include "foundation/prelude.h"

namespace game {

class GameController;
class UIIngame;

/// Adds the whole interface to a level scene: the heads-up display, the controls and the panels.
UIIngame& BuildLevelInterface(Object& scene, GameController& controller, bool timed);

}  // namespace game
