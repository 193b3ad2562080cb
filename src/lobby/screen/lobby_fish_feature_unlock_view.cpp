/*
 * Runs the unlocking variant of the lobby on top of LobbyView's pop-up chain. ShowHandle enters
 * that chain as the view begins to show, ShowSomethingNew puts the new features one after another
 * into it, and CompleteUnlockFishFeature leads back to the shared steps from ShowLeague on. The
 * chain's end, onChainDone, then starts the spotlight tutorials. isPresenting is true from
 * ShowHandle until the return to the shared steps, and keeps the map button off meanwhile.
 */
#include "lobby/screen/lobby_fish_feature_unlock_view.h"

#include <array>

#include "data/remote/firebase_remote_handle.h"
#include "engine/ui/button.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "lobby/features/feature_marks.h"
#include "lobby/features/lobby_feature_fish.h"
#include "lobby/features/lobby_feature_inventory.h"
#include "lobby/topbar/topbar.h"
#include "lobby/track.h"

namespace game {
namespace {

constexpr float kGiftGroupDelay = 0.7f;  // real time

}  // namespace

void LobbyFishFeatureUnlockView::OnCreate() {
  LobbyView::OnCreate();
  // A spotlight darkens the whole lobby, so it waits until the league, the daily gift and every other pop-up are
  // through: the player then has nothing else on screen to answer.
  onChainDone.Add(this, &LobbyFishFeatureUnlockView::StartSpotlightTutorials);
}

void LobbyFishFeatureUnlockView::ShowHandle() {
  Instance = this;
  isPresenting = true;
  EnableButtons();
  Topbar::ShopButtonEnable(false);
  Topbar::WorldMapButtonEnable(true);
  // Hidden before the chain starts: ShowNewCharacter may run straight on to ShowSomethingNew,
  // which shows the running features again.
  featureFish->Hide();
  featureDailyReward->Hide();
  featureInventory->Hide();
  ShowNewCharacter();
}

void LobbyFishFeatureUnlockView::ShowSomethingNew() {
  struct Entry {
    Ref<LobbyFeature> feature;
    bool isRunning, wasShown;
  };
  using FeatureMarks::IsRunning;
  const UserSaveData& save = *UserSaveData::Ins();
  // The order here is the order in which the pop-ups appear.
  const std::array<Entry, 3> entries{{
      {featureFish, IsRunning(FeatureMarks::FishBook()), save.showedNewFishBook},
      {featureDailyReward, IsRunning(FeatureMarks::DailyReward()), save.showedNewDailyReward},
      {featureInventory, IsRunning(FeatureMarks::Inventory()), save.showedNewInventory},
  }};

  // Each pop-up leads to the next, so the sequence is built from its end.
  Callback<> sequence{this, &LobbyFishFeatureUnlockView::CompleteUnlockFishFeature};
  // With the fish book and the inventory new, the inventory first wraps CompleteUnlockFishFeature,
  // then the fish book wraps the inventory. Calling the result shows the fish book, the inventory
  // and the completion, in that order. Each lambda keeps its own copy of the sequence built so
  // far.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (!entry->isRunning || entry->wasShown) continue;
    sequence = {this, [feature = entry->feature, sequence] { feature->ShowHandle(sequence); }};
  }
  // Features presented on an earlier visit come back at once with an empty callback, so the chain
  // does not wait for them.
  for (const Entry& entry : entries) {
    if (entry.isRunning && entry.wasShown) entry.feature->ShowHandle({});
  }
  sequence();
}

void LobbyFishFeatureUnlockView::CompleteUnlockFishFeature() {
  // Only this step gives the shop back and ends isPresenting, so both ways out of the method have
  // to run it.
  const auto joinChain = [this] {
    isPresenting = false;
    EnableButtons();
    Topbar::ShopButtonEnable(true);
    Topbar::WorldMapButtonEnable(true);
    ShowLeague();
  };
  if (!SomethingNewDialog::CanOpen()) return joinChain();
  somethingNew->UIShow();
  ContinueAfter(somethingNew, joinChain);
}

void LobbyFishFeatureUnlockView::EnableButtons() {
  for (const auto& button : {shopBtn, inventoryFeature, fishBookFeature}) button->SetEnabled(true);
}

// Leaves out the base version's ShowNewCharacter, because ShowHandle has already started the chain
// and a second call would run it twice.
void LobbyFishFeatureUnlockView::AnimShowFinishHandle() {
  Topbar::Ins()->ShowAndSetUpProgressLevel({this, [] { Topbar::WorldMapButtonEnable(true); }});
  Topbar::Ins()->ShowAndUpdateProgressLevel(false);
  if (isPresenting) Topbar::WorldMapButtonEnable(false);
}

// Only switches groups on, where the base version also switches them off. A group shown early, as
// by DelayUnlockDailyRewardGroup, thus survives a Refresh before its feature is complete.
void LobbyFishFeatureUnlockView::UpdateFeatureStatus() {
  if (FeatureMarks::IsComplete(FeatureMarks::FishBook())) fishBookGroup->SetActive(true);
  if (FeatureMarks::IsComplete(FeatureMarks::Inventory())) inventoryGroup->SetActive(true);
  if (FeatureMarks::IsComplete(FeatureMarks::DailyReward())) dailyRewardGroup->SetActive(true);
}

void LobbyFishFeatureUnlockView::OnHide() {
  Instance = nullptr;
  LobbyView::OnHide();
}

void LobbyFishFeatureUnlockView::HideHandle() { Topbar::ShopButtonEnable(true); }

void LobbyFishFeatureUnlockView::Step1HandTutFeatureFish() {
  // A complete feature takes the ordinary button's path, which sends fishbook_open itself. The
  // tutorial path has to send it through TrackingFishbookOpen.
  if (FeatureMarks::IsComplete(FeatureMarks::FishBook())) return FishStoreBtnHandle();
  TrackingFishbookOpen();
  Topbar::ShopButtonEnable(false);
  featureFish->Step1HandTutHandle();
}

void LobbyFishFeatureUnlockView::Step1TutFeatureInventory() {
  if (FeatureMarks::IsComplete(FeatureMarks::Inventory())) return AreaBtnHandle();
  TrackingInventoryOpen();
  Topbar::ShopButtonEnable(false);
  featureInventory->Step1HandTutHandle();
}

void LobbyFishFeatureUnlockView::StartSpotlightTutorials() {
  const bool isFishRunning = FeatureMarks::IsRunning(FeatureMarks::FishBook());
  if (isFishRunning) featureFish->ShowTutorialFishFeature();
  // A forced fish-book tutorial darkens the screen first; the inventory's waits until it is over.
  const bool fishHoldsScreen = isFishRunning && *FirebaseRemoteHandle::forceFeatureTutorial;
  if (FeatureMarks::IsRunning(FeatureMarks::Inventory()) && !fishHoldsScreen) {
    featureInventory->ShowTutorialInventoryFeature();
  }
}

void LobbyFishFeatureUnlockView::FishFeatureCompleted() {
  // Without the forced tutorial StartSpotlightTutorials did not hold the inventory back, so there
  // is nothing to resume here.
  if (FeatureMarks::IsRunning(FeatureMarks::Inventory()) && *FirebaseRemoteHandle::forceFeatureTutorial) {
    featureInventory->CompleteUnlockInventoryFeature();
  }
}

void LobbyFishFeatureUnlockView::TrackingFishbookOpen() {
  TrackPlayer(AnalyticsEventDefine::fishbook_open);
  TrackPlayer(AnalyticsEventDefine::tutorial_fishbook_tap);
}

void LobbyFishFeatureUnlockView::TrackingInventoryOpen() {
  TrackPlayer(AnalyticsEventDefine::inventory_open);
  TrackPlayer(AnalyticsEventDefine::tutorial_inventory_tap);
}

void LobbyFishFeatureUnlockView::DelayUnlockDailyRewardGroup() {
  Tween::CallAfterReal(this, kGiftGroupDelay, [this] { dailyRewardGroup->SetActive(true); });
}

}  // namespace game
