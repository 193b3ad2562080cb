#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/prelude.h"

namespace game {

/// The marker of the chosen tab of a tab bar: it colours the tab's name and slides a highlight under it. Each tab of a
/// bar has one, and they share the highlight. Added by the templates.
class UITabSelected : public Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;  // real time

  Ref<ui::Toggle> uiTab;
  Ref<ui::Text> nameTabTxt;  // optional
  Color hightLightNameColor, normalNameColor;
  Ref<Object> hightLightObj;  // optional
  Ref<ui::RectTransform> pointHightlight;
  Event<> toggleOn;  // the highlight has begun to move here

  void ShowSelected();
  void ForceShowSelected();
  void ForceShowSelectedRectTransform();

 private:
  /// Whether the rest should run: the tab is on and there is a highlight.
  bool ColorName() const;

  Tween slide;
};

}  // namespace game
