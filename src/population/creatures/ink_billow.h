#pragma once

#include "foundation/prelude.h"

namespace engine {
class Drawable;
}

namespace game {

/// The life of an ink cloud: whenever it is switched on it spreads, lingers, thins out and switches itself off.
class InkBillow : public Component {
 public:
  Ref<engine::Drawable> picture;

 private:
  void OnEnable() override;
  void OnDisable() override { life.Kill(); }

  Tween life;
};

}  // namespace game
