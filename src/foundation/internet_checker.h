#pragma once

#include "foundation/prelude.h"

namespace game {

/// Looks at the network now and then, and opens the internet dialog while it is unreachable. It stands on an object
/// that is kept across scenes.
class InternetChecker : public Component {
 public:
  float checkInterval = 5.f;  // real time

  void CheckInternet();

 private:
  void OnEnable() override { StartRoutine(Watch()); }
  Routine Watch();
};

}  // namespace game
