#pragma once

#include "lobby/screen/lobby_view.h"

namespace game {

class LobbyFeatureDailyReward;
class LobbyFeatureFish;
class LobbyFeatureInventory;
class SomethingNewDialogTutorial;

/// The lobby while the fish book, the daily gift or the inventory is being unlocked. As it begins to show it presents
/// each of them that is new, then joins the usual chain of pop-ups.
class LobbyFishFeatureUnlockView : public LobbyView {
 public:
  Ref<LobbyFeatureFish> featureFish;
  Ref<LobbyFeatureInventory> featureInventory;
  Ref<LobbyFeatureDailyReward> featureDailyReward;
  Ref<ui::Button> shopBtn, inventoryFeature, fishBookFeature;
  Ref<SomethingNewDialogTutorial> somethingNew;

  /// The two buttons: they open the tutorial's dialog until their feature is complete.
  void Step1HandTutFeatureFish();
  void Step1TutFeatureInventory();
  void DelayUnlockDailyRewardGroup();
  /// The fish book's tutorial is over: the inventory's may start.
  void FishFeatureCompleted();

 private:
  void OnCreate() override;
  void OnHide() override;
  void HideHandle() override;
  void ShowHandle() override;
  void AnimShowFinishHandle() override;
  void UpdateFeatureStatus() override;
  void ShowSomethingNew() override;

  void CompleteUnlockFishFeature();
  void StartSpotlightTutorials();
  void EnableButtons();
  static void TrackingFishbookOpen();
  static void TrackingInventoryOpen();

  bool isPresenting = false;  // until the unlock pop-ups and the new things are through
};

}  // namespace game
