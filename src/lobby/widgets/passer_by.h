#pragma once

#include "foundation/prelude.h"

namespace game {

/// A fish of the lobby's scenery: it swims across, out of sight, and comes round again.
class PasserBy : public Component {
 public:
  /// Units a second; negative is to the left.
  explicit PasserBy(float speed) : speed(speed) {}

 private:
  void OnUpdate() override;

  float speed;
};

}  // namespace game
