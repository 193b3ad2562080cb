#pragma once

#include "population/boosters/booster_controller.h"

namespace game {

/// A starfish that the mermaid has thrown. It sinks, and scores more for each one eaten before it. Its `booster` must
/// be `Starfish_Mermaid`.
class BoosterMermaidController : public BoosterController {
 public:
  /// The rank of the next one to be eaten.
  static inline Static<int> starFishCounter{1};

  Ref<Body> rb;
  int score = 0;  // of the first

  /// Tosses it up from where it has been placed. `thrower` is the mermaid's name in the creature book.
  void Setup(std::string thrower);

 private:
  void Drift() override;
  void OnTaken() override;
  void AffectSkill() override;

  float limitY = 0.f;  // it is gone below this
  std::string nameCreature;
};

}  // namespace game
