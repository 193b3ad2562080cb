#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace game {

/// The two looks of a button that can be out of use: its picture, its words, a pair of objects, and whether it reacts.
/// Each part is optional. Added by the templates of the meta dialogs.
class UIButtonStatus : public Component {
 public:
  Ref<ui::Image> btnImg;
  std::string enableSpr, disableSpr;
  Ref<ui::Text> contentTxt;
  std::string enableContent, disableContent;
  Ref<Object> enableObj, disableObj;
  Ref<ui::Button> btn;

  void SetSpriteEnable(bool value) const;
  void SetContentEnable(bool value) const;
  void SetGameObjEnable(bool value) const;
  void SetButtonEnable(bool value) const;
};

/// Makes a second control act as another button: a click on `thisButton` clicks `targetButton`.
class UIButtonConstraint : public Component {
 public:
  Ref<ui::Button> thisButton, targetButton;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
