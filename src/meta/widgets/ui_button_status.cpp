/*
 * Switches the parts of a button between in use and out of use, and passes clicks from one button
 * on to another. The setters do not call each other, so a caller switches each part it wants, and
 * parts that are not set are skipped.
 */
#include "meta/widgets/ui_button_status.h"

namespace game {

void UIButtonStatus::SetSpriteEnable(bool value) const {
  const std::string& sprite = value ? enableSpr : disableSpr;
  // An empty sprite name keeps the current picture, whereas empty words do replace the text.
  if (btnImg && !sprite.empty()) btnImg->SetSprite(sprite);
}

void UIButtonStatus::SetContentEnable(bool value) const {
  if (contentTxt) contentTxt->SetText(value ? enableContent : disableContent);
}

void UIButtonStatus::SetGameObjEnable(bool value) const {
  if (enableObj) enableObj->SetActive(value);
  if (disableObj) disableObj->SetActive(!value);
}

void UIButtonStatus::SetButtonEnable(bool value) const {
  if (btn) btn->SetEnabled(value);
}

void UIButtonConstraint::OnCreate() {
  // The look of a press follows the button that does the work.
  thisButton->greyWhenOff = targetButton->greyWhenOff;
}

void UIButtonConstraint::OnEnable() {
  thisButton->OnClick(this, [this] {
    if (targetButton) targetButton->onClick();
  });
}

// Removes by the same owner that OnEnable subscribed with, so switching on again does not stack a
// second handler.
void UIButtonConstraint::OnDisable() { thisButton->onClick.Remove(this); }

}  // namespace game
