/*
 * Walks through the lobby's bag and fish book tutorials and checks their step numbers, saved marks
 * and analytics counts. A test first sets the marks and the inventory, then OpenUnlockingLobby
 * loads a lobby that starts from them. From there steps are driven by calling their handlers
 * directly, or by scripted taps where layout or reachability matters. The waits let dialogs open
 * or close before the state is read.
 */
#include "data/remote/firebase_remote_handle.h"
#include "engine/ui/rect_transform.h"
#include "level/in_game_define.h"
#include "lobby/features/lobby_feature_fish.h"
#include "lobby/features/lobby_feature_inventory.h"
#include "lobby/tutorials/fish_store_dialog_tutorial.h"
#include "lobby/tutorials/inventory_dialog_tutorial.h"
#include "meta/meta_fixture.h"
#include "population/boosters/booster_define.h"

namespace game {
namespace {

using enum BoosterDefine;

class SpotlightTest : public MetaTest {
 protected:
  /// The lobby that unlocks the features whose marks are running, their pop-ups already seen.
  void OpenUnlockingLobby() {
    Save().tutorialStep = 12;
    Save().curLevel = Save().curConfig = 3;
    Save().showedNewFishBook = Save().showedNewInventory = true;
    // The last 2.5 seconds let the tutorial get going after the view appears, so callers can read
    // its step straight away.
    Play("until scene Lobby\nuntil LobbyFishFeatureUnlockView\nwait 2.5");
  }
  // Also writes isOpen, so call it before reading that flag.
  static int Frenzy(bool& isOpen) { return Save().inventory.AmountBooster(Frenzy_Bonus, isOpen); }
};

// isOpen and amount describe the bag before the lobby opens, expected the count afterwards. The
// amount is used only when isOpen is true.
struct Holding {
  const char* name;
  bool isOpen;
  int amount, expected;
};

class BagGift : public SpotlightTest, public testing::WithParamInterface<Holding> {};

TEST_P(BagGift, TheBagTutorialMakesSureThereIsAFrenzyToEquip) {
  const Holding& holding = GetParam();
  if (holding.isOpen) {
    Save().inventory.OpenBooster(Frenzy_Bonus);
    // Adds the difference, so the bag ends at exactly the wanted amount whatever opening gave:
    // with 3 wanted and 1 held, it adds 2.
    Save().inventory.AddBooster(Frenzy_Bonus, holding.amount - Save().inventory.AmountBooster(Frenzy_Bonus));
  }
  Save().markCanShowTutInventory = InGameDefine::FeatureTutRun;
  OpenUnlockingLobby();
  bool isOpen = false;
  // The gift only fills an empty place: 0 becomes 1, while 3 stays 3. A booster never held must
  // also end up open.
  EXPECT_EQ(Frenzy(isOpen), holding.expected);
  EXPECT_TRUE(isOpen);
}

INSTANTIATE_TEST_SUITE_P(Holdings, BagGift,
                         testing::Values(Holding{"NeverHeld", false, 0, 1}, Holding{"OpenButNone", true, 0, 1},
                                         Holding{"ThreeOfThem", true, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpotlightTest, BagStepsWaitForTheirPredecessorsAndTheEquipEventIsSentOncePerPass) {
  Save().markCanShowTutInventory = InGameDefine::FeatureTutRun;
  OpenUnlockingLobby();
  auto& bag = Find<LobbyFeatureInventory>();
  EXPECT_EQ(bag.Step(), 1);
  EXPECT_TRUE(bag.AvailableStep(1));
  EXPECT_FALSE(bag.AvailableStep(2));

  bag.Step1HandTutHandle();  // the bag opens
  Play("wait 1.5");
  EXPECT_EQ(bag.Step(), 2);
  // Called too early on purpose: until the handler of step 2 has run, this must change nothing.
  bag.Step3();  // the slot was not picked
  EXPECT_EQ(bag.Step(), 2);
  EXPECT_FALSE(bag.AvailableStep(3));

  bag.Step2HandTutHandle();
  bag.Step3();
  bag.Step3HandTutHandle();
  bag.Step4();
  // The repeat is deliberate. The step stays at 4 and the equip event must still be counted once.
  bag.Step4();
  EXPECT_EQ(bag.Step(), 4);
  EXPECT_EQ(Sent("tutorial_inventory_equip"), 1);
  // Reaching step 4 does not complete the tutorial; the mark changes when the bag is closed, as a
  // later test shows.
  EXPECT_EQ(Save().markCanShowTutInventory, InGameDefine::FeatureTutRun);
}

TEST_F(SpotlightTest, TheEquipTagOnTheFirstBoosterIsNotCutOffByTheTopOfTheList) {
  Save().markCanShowTutInventory = InGameDefine::FeatureTutRun;
  OpenUnlockingLobby();
  Play("tap InventorySlot/Inventory\nwait 2.5\ntap InventoryDialogTutorial/Slot1\nwait 1.5");
  const Ref<Object> tag = Find<LobbyFeatureInventory>().equipObj;
  ASSERT_TRUE(tag && tag->IsActiveInScene());
  const Rect shown = ui::RectOf(*tag).ScreenRect();
  const Rect list = ui::RectOf(*Find<InventoryDialogTutorial>().GetObject().FindChild("Scroll")).ScreenRect();
  // Both rectangles are upright, so having two opposite corners inside the list means that the
  // whole tag is inside.
  EXPECT_TRUE(list.Contains(shown.min) && list.Contains(shown.max));
}

TEST_F(SpotlightTest, ClosingTheBagAtAnyStepCompletesItAndArmsTheBoosterHint) {
  Save().markCanShowTutInventory = InGameDefine::FeatureTutRun;
  OpenUnlockingLobby();
  Find<LobbyFeatureInventory>().Step1HandTutHandle();
  Play("wait 1.5");
  // Closed at step 2, with nothing picked or equipped, and it still has to count as completed.
  Find<InventoryDialogTutorial>().Hide();
  Play("wait 1.5");
  EXPECT_EQ(Save().markCanShowTutInventory, InGameDefine::FeatureTutComplete);
  EXPECT_EQ(Save().markCanShowTutIngame, InGameDefine::FeatureTutRun);
  EXPECT_EQ(Sent("tutorial_inventory_complete"), 1);
}

TEST_F(SpotlightTest, ClosingTheFishBookBeforeItsCloseStepLeavesTheFeatureRunning) {
  Save().markCanShowTutFishBook = InGameDefine::FeatureTutRun;
  Save().inventory.OpenFishBook("goby", false);
  OpenUnlockingLobby();
  Find<LobbyFeatureFish>().Step1HandTutHandle();
  Play("wait 1.5");
  EXPECT_EQ(Find<LobbyFeatureFish>().Step(), 2);
  EXPECT_EQ(Sent("tutorial_fishbook"), 1) << "sent as the book opens, when the tutorial is not forced";
  // Unlike the bag, the book closed at step 2 stays unfinished: its mark remains running and no
  // complete event is sent.
  Find<FishStoreDialogTutorial>().Hide();
  Play("wait 1.5");
  EXPECT_EQ(Save().markCanShowTutFishBook, InGameDefine::FeatureTutRun);
  EXPECT_EQ(Sent("tutorial_fishbook_complete"), 0);
}

TEST_F(SpotlightTest, AForcedFishBookTutorialLeavesOnlyTheBookButtonToTap) {
  Save().markCanShowTutFishBook = InGameDefine::FeatureTutRun;
  Save().inventory.OpenFishBook("goby", false);
  OpenUnlockingLobby();
  *FirebaseRemoteHandle::forceFeatureTutorial = true;
  auto& fish = Find<LobbyFeatureFish>();
  // The flag was raised only after the lobby had opened, so the tutorial is shown again by hand to
  // run it as forced.
  fish.ShowTutorialFishFeature();
  Play("wait 1.5");
  EXPECT_EQ(fish.Step(), 1);
  EXPECT_TRUE(fish.handTutFishStoreBtnObj->IsActive());
  EXPECT_FALSE(playtest::Driver::FindTapPoint("Play")) << "under the cover";
  // A scripted tap rather than a direct handler call, so it also proves that the book button can
  // be reached while Play cannot.
  Play("tap BookSlot/FishBook\nwait 1.5");
  EXPECT_EQ(fish.Step(), 2);
  EXPECT_FALSE(fish.handTutFishStoreBtnObj->IsActive());
  EXPECT_TRUE(fish.handTutFishItemObj->IsActive());
  EXPECT_EQ(Sent("tutorial_fishbook"), 0) << "a forced tutorial sends it as the lobby presents the feature";
}

}  // namespace
}  // namespace game
