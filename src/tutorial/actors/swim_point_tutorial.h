#pragma once

#include "foundation/prelude.h"

namespace game {

class TutorialStep3;

/// A ring that the player's fish swims through in the first swim of the tutorial. Passing it bursts it, and the step
/// shows the next.
class SwimPointTutorial : public Component {
 public:
  Ref<TutorialStep3> tutStep3;
  Ref<Object> swimExp;  // the burst, which is not a part of the ring

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
