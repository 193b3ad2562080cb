#pragma once

#include "foundation/prelude.h"

namespace game {

class GameController;
class UICountdown;

/// The offer of double experience for a rewarded video, which appears for a while beside a fish that is slow to grow.
class UIx2Exp : public Component {
 public:
  Ref<UICountdown> uiCountdown;
  Ref<GameController> gameController;

  void X2ExpBtnHandle();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
