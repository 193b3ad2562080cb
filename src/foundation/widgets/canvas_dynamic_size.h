#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/prelude.h"

namespace game {

/// Pulls a rectangle's top edge down while the banner ad is shown. Added by the screen's template.
class CanvasDynamicSize : public Component {
 public:
  Ref<ui::RectTransform> rectTrans;  // its own when left empty
  float factorScale = 1.f;

  void OnBannerAdsShow(bool isShow);

 private:
  void OnCreate() override;
};

}  // namespace game
