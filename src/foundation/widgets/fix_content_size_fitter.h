#pragma once

#include "engine/ui/layout.h"
#include "foundation/prelude.h"

namespace game {

/// A content size fitter that lays out again one frame after its rectangle has changed size, so that a change which
/// came about in the middle of a layout pass is not lost.
class FixContentSizeFitter : public ui::ContentSizeFitter {
 public:
  using ContentSizeFitter::ContentSizeFitter;

  /// Asks for another layout; nothing while it is inactive.
  void SetDirty();

 private:
  void OnLateUpdate() override;
  void OnDisable() override { GetRect().MarkLayoutDirty(); }

  Vec2 lastSize;
};

}  // namespace game
