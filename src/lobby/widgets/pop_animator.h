#pragma once

#include "foundation/prelude.h"

namespace game {

/// Makes its object pop into view. It plays as soon as it is enabled on an active object, and then disables itself, so
/// that showing the object again later does not repeat it.
class PopAnimator : public Component {
 public:
  Event<> onStart, onDone;

  /// Shows `object`, which pops in only when `isAnimated` and it has an animator.
  static void Show(Object& object, bool isAnimated);
  static void Switch(Object& object, bool isOn);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Tween tween;
};

}  // namespace game
