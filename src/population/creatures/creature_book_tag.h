#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// Marks an object as a creature of the book, so that its page opens when it first comes into view.
class CreatureBookTag : public Component {
 public:
  explicit CreatureBookTag(std::string nameCreature) : nameCreature(std::move(nameCreature)) {}

  const std::string nameCreature;

 private:
  void OnCreate() override;
};

}  // namespace game
