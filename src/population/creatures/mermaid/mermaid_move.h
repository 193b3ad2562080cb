#pragma once

#include "engine/nav/spline_follower.h"
#include "population/creatures/creature_controller.h"

namespace game {

/// Sets the mermaid off along the path that her trigger has chosen.
class C_MermaidMove : public ICreatureMove {
  void Enable(const std::any& /*data*/) override {
    Controller()->spline->speed = Controller()->movementSpeed;
    Controller()->spline->SetEnabled(true);
  }
};

}  // namespace game
