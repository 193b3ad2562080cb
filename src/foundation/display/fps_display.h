#pragma once

#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

/// Writes the smoothed frame time, the frame rate and the screen's measures in the top right corner. Added by
/// LogExt::ShowFPS.
class FPSDisplay : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  float deltaTime = 0.f;  // real time
  Ref<ui::Text> label;
};

}  // namespace game
