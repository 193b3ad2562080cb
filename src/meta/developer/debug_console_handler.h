#pragma once

#include "foundation/prelude.h"
#include "startup/profile/profile_controller.h"

namespace game {

/// Shows the debug console in the test profile only. Made by the first scene and kept for the run.
class DebugConsoleHandler : public Component {
 public:
  Ref<Object> debugConsole;

 private:
  void OnCreate() override {
    GetObject().KeepAcrossScenes();
    debugConsole->SetActive(ProfileController::Ins()->IsTestEnviroment());
  }
};

}  // namespace game
