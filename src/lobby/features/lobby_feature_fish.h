#pragma once

#include <cstdint>

#include "lobby/features/lobby_feature.h"

namespace game {

class FishSlotItem;
class FishStoreDialogTutorial;
class InverseMaskAnim;

/// Unlocks the fish book: its button, the first fish, that fish's reward, and the way out. In each step the screen
/// darkens but for a hole over one control, which becomes usable, with a hand over it, once the hole has closed in.
class LobbyFeatureFish : public LobbyFeature {
 public:
  Ref<UnlockFeatureTutorial> unlockFishFeature;
  Ref<FishStoreDialogTutorial> fishStore;
  Ref<Object> invertMask;  // the dark overlay
  Ref<ui::Button> shopBtn, inventoryFeature, fishBookFeature;
  Ref<ui::Button> fishStoreBtn;  // the fish-book button, as the tutorial uses it
  Ref<ui::Button> playBtn;
  Ref<Object> handTutFishStoreBtnObj, handTutFishItemObj, handTutClaimFishItemObj, handTutCloseBtnObj;
  Ref<InverseMaskAnim> inverseMask1, inverseMask2, inverseMask3, inverseMask4;
  Ref<Object> inverseMask1Point;  // where the first hole stands
  Ref<Object> btnClaimObj;        // where the third one closes in
  Ref<ui::Button> detailFishBtn;  // the claim button
  Ref<ui::Button> closeBtn;       // of the tutorial fish book
  Event<> onTutorialComplete;

  void ShowHandle(Callback<> onShowed) override;
  void Hide() override;
  /// Once the pop-ups are over. Unless the tutorial is forced, the player opens the book when they like.
  void ShowTutorialFishFeature();
  void Step1();
  /// The fish-book button, tapped while the feature is still running.
  void Step1HandTutHandle();
  /// The book's list has loaded: on to its first fish.
  void Step2(Ref<FishSlotItem> fishItem);
  void Step3(Ref<FishSlotItem> slot);
  /// The first fish's reward is in.
  void Step4();
  /// The tutorial book has closed: the feature is complete when the player got to its close button.
  void ValidateStep5();
  void CancelStep5();
  void StartGameBtnHandle();

  std::int32_t Step() const { return step; }

 private:
  void OnUpdate() override;

  std::int32_t step = 0;
  Ref<FishSlotItem> fishSlot;  // the one that step 2 points at
};

}  // namespace game
