#pragma once

#include "foundation/prelude.h"

namespace game {

/// The hint that points at the booster buttons, once in a player's life. The enemies hold still while it is shown.
class TutorialBoosterIngame : public Component {
 public:
  Callback<> onHide;  // runs once
  Ref<Object> rightObj;
  Ref<Object> leftObj;

  void HideTut();

 private:
  void OnEnable() override;
};

}  // namespace game
