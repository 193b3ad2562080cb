#include "meta/widgets/ui_tab_selected.h"

#include "engine/ui/rect_transform.h"
#include "foundation/ext/vector_ext.h"

namespace game {

bool UITabSelected::ColorName() const {
  const bool isOn = uiTab->IsOn();
  if (nameTabTxt) nameTabTxt->SetColor(isOn ? hightLightNameColor : normalNameColor);
  return isOn && hightLightObj;
}

void UITabSelected::ShowSelected() {
  if (!ColorName()) return;
  const Vec3 from = hightLightObj->LocalPosition();
  const Vec3 to = pointHightlight->GetObject().LocalPosition();
  slide.Kill();
  slide = Tween::LocalMove(hightLightObj, to, kSlideSeconds).RealTime();
  if (!VectorExt::IsZero(to - from)) toggleOn();
}

void UITabSelected::ForceShowSelected() {
  if (!ColorName()) return;
  slide.Kill();
  hightLightObj->SetPosition(pointHightlight->GetObject().Position2D());
}

void UITabSelected::ForceShowSelectedRectTransform() {
  if (!ColorName()) return;
  slide.Kill();
  ui::RectOf(*hightLightObj).SetAnchoredPosition(pointHightlight->AnchoredPosition());
}

}  // namespace game
