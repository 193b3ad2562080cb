#pragma once

#include "foundation/prelude.h"

namespace game {

/// Looks at the network now and then, and opens the internet dialog while it is unreachable. The first scene holds
/// it, and it lasts for the whole run.
class InternetChecker : public Component {
 public:
  float checkInterval = 5.f;  // real time

  void CheckInternet();

 private:
  void OnStart() override { GetObject().KeepAcrossScenes(); }
  void OnEnable() override { StartRoutine(Watch()); }
  Routine Watch();
};

}  // namespace game
