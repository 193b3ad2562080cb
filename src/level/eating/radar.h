#pragma once

#include "foundation/prelude.h"

namespace game {

class Fish;

/// The water just ahead of a fish's mouth: food that comes into it opens the jaw.
class Radar : public Component {
 public:
  Ref<Fish> parent;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool IsFood(const Collider& other) const;
};

}  // namespace game
