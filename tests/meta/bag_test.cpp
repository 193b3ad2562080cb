/*
 * Checks how boosters get from the inventory dialog into the equip slots, down to the saved slots
 * and the analytics events sent. Each test calls Open first, because Row searches the dialog that
 * Open stores. A press on a row sends an icon flying, so the saved slots are read only after a
 * wait that lets it land.
 */
#include "data/data_test.h"
#include "engine/ui/inspector.h"
#include "foundation/view/dialog_manager.h"
#include "meta/inventory/area_dialog.h"
#include "meta/inventory/booster_equiped_toggle.h"

namespace game {
namespace {

using namespace testing;
using playtest::Driver;
using enum BoosterDefine;

class Bag : public DataTest {
 protected:
  Bag() {
    for (const BoosterDefine kind : {Stun, Shrink, Speed_Boost}) Save().inventory.OpenBooster(kind);
  }
  AreaDialog& Open() {
    dialog = DialogManager::Ins()->Show(UIViewId::Dialogs::AreaDialog)->GetObject().Get<AreaDialog>();
    driver.Wait(1);
    return *dialog;
  }
  /// The row that shows the kind.
  BoosterInventoryItem& Row(BoosterDefine kind) {
    for (const auto& row : dialog->boosterItems) {
      if (row->curDefine == kind && row->GetObject().IsActive()) return *row;
    }
    // Throwing ends the test at once, since a reference to a missing row can't be returned.
    throw std::runtime_error("no row");
  }
  static const std::vector<BoosterDefine>& Slots() { return Save().inventory.equipBooster; }

  Ref<AreaDialog> dialog;
};

TEST_F(Bag, ATapSendsTheBoosterToTheChosenSlotOnly) {
  Open();
  Row(Stun).OnPointerDown();
  driver.Wait(1);
  // No slot is chosen yet, so the press equips nothing.
  EXPECT_THAT(Slots(), ElementsAre(None, None, None));

  driver.Tap("AreaDialog/Slot1");
  Row(Stun).OnPointerDown();
  driver.Wait(1);
  driver.Tap("AreaDialog/Slot2");
  Row(Stun).OnPointerDown();
  driver.Wait(1);
  // Slot1 is element 0 and Slot2 element 1. The second press moves Stun from 0 to 1 instead of
  // leaving it in both, yet each equip sends its own event.
  EXPECT_THAT(Slots(), ElementsAre(None, Stun, None));
  EXPECT_THAT(Sent("inventory_equip"), SizeIs(2));
}

TEST_F(Bag, TheChosenSlotKeepsItsNumberInFrontOfItsFrame) {
  Open();
  driver.Tap("AreaDialog/Slot1");
  driver.Wait(0.5f);
  // Back to front: the frame must come before the number that sits on its corner.
  std::vector<std::string> order;
  for (const auto& visible : ui::Inspector::Visible()) {
    if (visible.object->IsWithin(*Driver::Find("AreaDialog/Slot1")->object)) order.push_back(visible.object->Name());
  }
  const auto frame = std::ranges::find(order, "Selection");
  ASSERT_NE(frame, order.end());
  // The search starts at the frame, so a number drawn behind it does not count.
  EXPECT_NE(std::find(frame, order.end(), "Number"), order.end());
}

TEST_F(Bag, NothingIsEquippedWithoutAFreeIconOrASlotWhenItLands) {
  Open();
  driver.Tap("AreaDialog/Slot1");
  // No frame runs between the four presses, so all come before the first icon lands.
  for (const BoosterDefine kind : {Stun, Shrink, Speed_Boost, Stun}) Row(kind).OnPointerDown();
  dialog->SelectEquipSlot(nullptr);  // the slot is let go while the icons fly
  driver.Wait(1);
  EXPECT_THAT(Slots(), ElementsAre(None, None, None));
  for (const auto& icon : dialog->slotBoosterDragging) EXPECT_FALSE(icon->GetObject().IsActive());
}

TEST_F(Bag, TheExtraSlotStaysClosedWithoutAVideo) {
  Open();
  driver.Tap("Slot3/OpenSlot");
  driver.WaitUntil("the toast", [] { return Driver::Find("StatusToastDialog/Failure").has_value(); });
  EXPECT_FALSE(Save().ads.isOpenBoosterBonus);
  EXPECT_THAT(Sent("rw_extraslot_click"), SizeIs(1));
  EXPECT_THAT(Sent("inventory_add_slot"), IsEmpty());
  // This fails only if the slot can be tapped and also shows a booster.
  EXPECT_FALSE(Driver::FindTapPoint("AreaDialog/Slot3").has_value() &&
               Driver::Find("Slot3/Face/Look/Booster").has_value());
}

}  // namespace
}  // namespace game
