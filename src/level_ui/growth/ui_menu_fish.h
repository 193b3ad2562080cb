#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

/// One fish on the growth bar: lit once the player can eat it, dimmed and marked with a warning until then.
class UIMenuFish : public Component {
 public:
  Ref<ui::Image> imgIcon;
  Color enableColor;
  Color disableColor;
  Ref<Object> warningObj;  // may be empty
  int levelIdx = -1;       // the growth stage from which it is edible

  const engine::Sprite& FishSprite() const { return imgIcon->GetSprite(); }

  void SetUp(const engine::Sprite& sprite, bool isLit) {
    imgIcon->SetSprite(sprite);
    Tint(isLit);
  }

  void Active(bool isLit) {
    Tint(isLit);
    if (warningObj) warningObj->SetActive(!isLit);
  }

 private:
  void Tint(bool isLit) { imgIcon->SetColor(isLit ? enableColor : disableColor); }
};

}  // namespace game
