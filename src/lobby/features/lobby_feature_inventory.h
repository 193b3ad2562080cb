#pragma once

#include <cstdint>
#include <vector>

#include "lobby/features/lobby_feature.h"
#include "lobby/tutorials/step_status.h"

namespace game {

class InventoryDialogTutorial;
class InverseMaskAnim;

/// Unlocks the inventory: its button, an equip slot, a booster to put there, and the way out. Like the fish book's,
/// each step darkens the screen but for a hole over the control to use next.
class LobbyFeatureInventory : public LobbyFeature {
 public:
  static constexpr int kSteps = 4;

  Ref<UnlockFeatureTutorial> unlockInventoryFeature;
  Ref<InventoryDialogTutorial> inventory;
  Ref<Object> inverseMask;  // the dark overlay
  Ref<ui::Button> shopBtn, inventoryFeature, fishBookFeature;
  Ref<ui::Button> inventoryBtn;  // the inventory button, as the tutorial uses it
  Ref<ui::Button> playBtn;
  Ref<Object> handTutInventoryBtnObj, handTutSlotItemEquipObj, handTutChooseBoosterItemObj, handTutCloseBtnObj;
  Ref<InverseMaskAnim> inverseMask1, inverseMask2, inverseMask3, inverseMask4;
  Ref<Object> inverseMask1Point;
  Ref<ui::Toggle> slotItemObj;         // an equip slot of the tutorial inventory
  Ref<ui::Image> slotItemEquipBtnObj;  // the booster to tap; it takes touches only when its step has come
  Ref<Object> equipObj;                // the marker that it can be equipped
  Ref<ui::Button> closeBtn;

  void ShowHandle(Callback<> onShowed) override;
  void Hide() override;
  void ShowTutorialInventoryFeature();
  /// Step 1, unless the something-new panel still has to show.
  void CompleteUnlockInventoryFeature();
  void Step1();
  void Step2();
  void Step3();
  void Step4();
  /// The inventory button, tapped while the feature is still running.
  void Step1HandTutHandle();
  void Step2HandTutHandle();  // the slot was picked
  void Step3HandTutHandle();  // the booster was picked
  void Step4HandTutHandle();  // the close button was used
  /// Whether every step before `step` has been performed.
  bool AvailableStep(int step) const;
  /// The tutorial inventory has closed, at whatever step: the feature is complete.
  void ValidateStep5();
  void CancelStep5();
  void StartGameBtnHandle();

  std::int32_t Step() const { return step; }
  const std::vector<StepStatus>& Steps() const { return stepStatus; }

 private:
  void OnUpdate() override;
  void CompleteStep(int step);

  std::int32_t step = 0;
  bool isClickStep4 = false;  // its event has been sent in this pass
  std::vector<StepStatus> stepStatus{{1, false}, {2, false}, {3, false}, {4, false}};
};

}  // namespace game
