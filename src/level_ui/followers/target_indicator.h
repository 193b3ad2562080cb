#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/prelude.h"

namespace game {

/// An arrow at the edge of the screen towards something that is off one of its sides. It switches itself off when its
/// target goes, which frees a pooled copy.
class TargetIndicator : public Component {
 public:
  Ref<ui::RectTransform> indicator;  // moves along the edge
  Ref<Object> indicatorArrow;        // turns; points right at rest
  float offsetX = 150.f;             // from the edges, in reference units
  float offsetY = 150.f;
  bool isLockX = false;  // keeps to the side on which it was first placed

  void SetUp(Ref<ui::RectTransform> screen, Ref<Object> target);

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Once the view has moved in the frame, so that the arrow stands where the target is now seen.
  void Follow() { Place(/*isFirst=*/false); }
  void Place(bool isFirst);

  Ref<ui::RectTransform> canvas;
  Ref<Object> Target;
  std::uint32_t targetLife = 0;  // a pooled fish may be back before the arrow has seen it go
};

}  // namespace game
