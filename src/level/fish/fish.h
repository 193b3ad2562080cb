#pragma once

#include "foundation/prelude.h"

namespace game {

/// Anything that swims, eats and is eaten.
class Fish : public Component {
 public:
  /// Its size: a fish eats those of a lower level.
  int Level() const;
};

}  // namespace game
