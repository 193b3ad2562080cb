/*
 * Shows the picture, name and description of the fish named by the parameter, and holds back the
 * tap control until the show animation has ended. The picture that was switched on is kept in
 * curFish, so that hiding puts away that same one.
 */
#include "lobby/dialogs/new_character_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lobby/playable_fish.h"
#include "lobby/topbar/topbar.h"

namespace game {

void NewCharacterDialog::OnShow() {
  Topbar::SendBehind(*this);
  const auto name = ParamOr(0, std::string());
  if (name.empty()) return Hide();

  if (const FishConfig* fish = FindPlayableFish(name)) {
    curFish = PictureOfFish(nameCharacter, characterUI, name);
    if (curFish) curFish->SetActive(true);
    infomationTxt->SetText(fish->description.Content());
    nameFishTxt->SetText(fish->nameDisplay.Content());
  }
  anchor->SetActive(true);
  // A tap meant for the lobby beneath must not put the fish away before it has been seen.
  tapToContinueBtn->GetObject().SetActive(false);
}

void NewCharacterDialog::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  tapToContinueBtn->GetObject().SetActive(true);
}

void NewCharacterDialog::OnHide() {
  // Null when the name was missing or unknown, as no picture was switched on then.
  if (const auto shown = std::exchange(curFish, nullptr)) shown->SetActive(false);
  for (const auto& each : objectDisable) each->SetActive(false);
  View::OnHide();
}

}  // namespace game
