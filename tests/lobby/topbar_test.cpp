#include "lobby/topbar/topbar.h"

#include "engine/ui/canvas.h"
#include "foundation/view/dialog_manager.h"
#include "meta/meta_fixture.h"

namespace game {
namespace {

using Dialogs = UIViewId::Dialogs;

class TopbarTest : public MetaTest {
 protected:
  static bool InFront() { return Topbar::Ins()->canvas->sorting.layer == engine::SortingLayer::Dialog; }
  static void Show(Dialogs dialog) { DialogManager::Ins()->Show(dialog); }
  void Hide(Dialogs dialog) {
    DialogManager::Ins()->Hide(dialog);
    Play("wait 1");
  }
};

TEST_F(TopbarTest, TheCounterStaysUnderADialogUntilEveryDialogThatCoveredItHasClosed) {
  OpenLobby();
  ASSERT_TRUE(InFront());
  Show(Dialogs::SettingDialog);
  EXPECT_FALSE(InFront());
  Show(Dialogs::FishStoreDialog);
  Hide(Dialogs::FishStoreDialog);
  EXPECT_FALSE(InFront()) << "the settings are still open";
  Topbar::BringToFront();  // as the lobby does for its gold when its pop-ups are over
  EXPECT_FALSE(InFront());
  Hide(Dialogs::SettingDialog);
  EXPECT_TRUE(InFront());

  // The shop shows the gold that the player has.
  Show(Dialogs::ShopDialog);
  EXPECT_TRUE(InFront());
}

}  // namespace
}  // namespace game
