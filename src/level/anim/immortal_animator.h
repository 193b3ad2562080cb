#pragma once

#include "engine/render/drawable.h"
#include "foundation/prelude.h"

namespace game {

/// Shows that a fish cannot be eaten: a golden bubble around it, and a shimmer of its picture.
class ImmortalAnimator : public Component {
 public:
  Ref<engine::Drawable> picture;
  Ref<Object> bubble;

  bool Immortal() const { return isImmortal; }
  void SetImmortal(bool value);

 private:
  void OnUpdate() override;
  void OnDisable() override { SetImmortal(false); }

  bool isImmortal = false;
};

}  // namespace game
