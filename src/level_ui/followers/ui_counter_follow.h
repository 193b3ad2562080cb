#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

/// A ring that drains over a poisoned fish, and goes when it is empty.
class UICounterFollow : public Component {
 public:
  Ref<Object> uiElement;
  Ref<ui::Image> uiImg;

  void SetUp(Ref<Object> newTarget, Vec2 worldOffset, float cd);

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Once the view has moved, so that the ring keeps to the fish on screen as the camera follows the player.
  void Follow();

  Ref<Object> target;
  Vec2 offset;
  Tween tween;
};

}  // namespace game
