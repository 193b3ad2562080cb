#pragma once

#include <string>
#include <vector>

#include "foundation/view/view.h"
#include "lobby/interface_fwd.h"

namespace game {

/// Presents a playable fish that the player has just reached. Its parameter is the fish's name, as a std::string;
/// without one it closes at once.
class NewCharacterDialog : public View {
 public:
  Ref<Object> anchor;                      // the content
  std::vector<Ref<Object>> objectDisable;  // switched off as the dialog hides
  Ref<ui::Text> nameFishTxt, infomationTxt;
  std::vector<std::string> nameCharacter;
  std::vector<Ref<Object>> characterUI;  // the picture for each name
  Ref<ui::Button> tapToContinueBtn;      // shown, and taking taps, once the dialog is in view

 private:
  void OnShow() override;
  void OnAnimShowFinish() override;
  void OnHide() override;

  Ref<Object> curFish;
};

}  // namespace game
