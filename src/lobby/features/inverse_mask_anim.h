#pragma once

#include "foundation/prelude.h"

namespace game {

/// A hole in a tutorial's dark overlay, which closes in on the control to use next.
class InverseMaskAnim : public Component {
 public:
  float scaleUp = 100.f;  // at the start: it covers the screen
  float scaleDown = 1.f;
  float timeAnim = 1.f;  // real time
  Ease easeAnim = Ease::Linear;

  /// Ignored while it is closing.
  void Active(Callback<> onDone);
  void Active(Vec2 position, Callback<> onDone);
  /// Stops it without calling back, and hides it.
  void Deactive();

 private:
  /// Of the cover that the hole is cut in.
  void LetTouchesThrough(bool lets);

  Tween tween;
  bool isActived = true;  // ready to be started
};

}  // namespace game
