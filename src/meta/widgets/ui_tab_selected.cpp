/*
 * Colours tab names and brings a shared highlight to the tab that is on. The three public methods
 * start with ColorName, which recolours the name in either state and then tells whether the
 * highlight should move. ShowSelected slides it; the other two stop the slide and set the position
 * at once.
 */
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
  // The highlight and the places under the tabs may hang from different parents: compare them in the highlight's.
  const Vec2 place = pointHightlight->GetObject().Position2D();
  const Ref<Object> parent = hightLightObj->Parent();
  const Vec2 to = parent ? parent->ToLocal(place) : place;
  const Vec2 from{hightLightObj->LocalPosition().x, hightLightObj->LocalPosition().y};
  slide.Kill();
  slide = Tween::LocalMove(hightLightObj, to, kSlideSeconds).RealTime();
  // Raised only when there is a distance to cover, so showing the tab the highlight already rests
  // under raises nothing.
  if (!VectorExt::IsZero(to - from)) toggleOn();
}

void UITabSelected::ForceShowSelected() {
  if (!ColorName()) return;
  slide.Kill();
  hightLightObj->SetPosition(pointHightlight->GetObject().Position2D());
}

// Copies the anchored position unconverted, so it fits only when the highlight and the place have
// matching anchors and parent frames.
void UITabSelected::ForceShowSelectedRectTransform() {
  if (!ColorName()) return;
  slide.Kill();
  ui::RectOf(*hightLightObj).SetAnchoredPosition(pointHightlight->AnchoredPosition());
}

}  // namespace game
