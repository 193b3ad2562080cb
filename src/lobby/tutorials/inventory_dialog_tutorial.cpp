#include "lobby/tutorials/inventory_dialog_tutorial.h"

#include "lobby/features/lobby_feature_inventory.h"

namespace game {

void InventoryDialogTutorial::OnAnimShowFinish() {
  View::OnAnimShowFinish();
  featureController->Step2();
}

void InventoryDialogTutorial::NextStepTutorial() {
  featureController->Step2HandTutHandle();
  featureController->Step3();
}

void InventoryDialogTutorial::OnAnimHideFinish() {
  featureController->ValidateStep5();
  View::OnAnimHideFinish();
}

}  // namespace game
