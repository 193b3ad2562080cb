#pragma once

#include <cstdint>

namespace game {

/// One step of a tutorial, and whether the player has done it.
struct StepStatus {
  std::int32_t step = 0;
  bool status = false;

  void CompleteStep() { status = true; }
};

}  // namespace game
