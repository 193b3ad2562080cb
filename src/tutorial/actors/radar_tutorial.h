#pragma once

#include "foundation/prelude.h"

namespace game {

class MainCharacterTutorial;

/// The mouth of the tutorial's player fish: it opens whenever it touches a fish. The fish it meets decide who eats
/// whom. Sits on the mouth's collider.
class RadarTutorial : public Component {
 public:
  static constexpr char kMouthTag[] = "Mouth";

  Ref<MainCharacterTutorial> mc;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
