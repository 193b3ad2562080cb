#include "data/database.h"
#include "data/remote/firebase_remote_handle.h"
#include "data/save/user_save_data.h"
#include "engine/ui/rect_transform.h"
#include "level/game_controller.h"
#include "level_ui/growth/ui_menu_growth_time_mode.h"
#include "level_ui/panels/ui_result_time_mode.h"
#include "lobby/screen/lobby_view.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

/// A level won by the bot, its report continued, and the multiplier on offer.
class WinPanel : public GameTest {
 protected:
  WinPanel() {
    Play(R"(set /tutorialStep 99
set /curLevel 3
play 1
until tappable UIWin/Collect
tap UIWin/Collect
until tappable UIWin/Multiplier/Multiply)");
    panel = Scene::Find<UIResult>(true);
    levelGold = GameController::Ins()->report.totalGold;
    goldAfterWin = Gold();
  }

  static int Gold() { return UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD); }
  /// Stops the pointer at x, as a tap on the button would.
  void StopAt(float x) {
    panel->dollyCart->SetAnchoredPosition({x, panel->dollyCart->AnchoredPosition().y});
    panel->X2GoldBtnHandle();
  }

  Ref<UIResult> panel;
  int levelGold = 0;
  int goldAfterWin = 0;
};

TEST_F(WinPanel, TheWinPaysTheLevelOnceAndAWatchedVideoPaysTheSectionUnderThePointer) {
  ASSERT_GT(levelGold, 0);
  ASSERT_EQ(panel->dollyCartPosition.size(), panel->dollyCartValue.size() + 1);
  EXPECT_EQ(*LobbyView::MarkPlayAnimGold, levelGold);

  // The border between the middle section and the one to its right belongs to the middle.
  const float border = panel->dollyCartPosition[3];
  ASSERT_GT(border, 0.f);
  StopAt(border);
  Play("until tappable HouseAd/Continue\ntap HouseAd/Continue\nuntil tappable UIWin/Continue");
  const float multiplier = panel->dollyCartValue[2];
  const int extra = static_cast<int>((multiplier - 1.f) * static_cast<float>(levelGold));
  EXPECT_EQ(Gold(), goldAfterWin + extra);
  EXPECT_EQ(*LobbyView::MarkPlayAnimGold, levelGold + extra);

  Play("tap UIWin/Continue\nuntil scene Lobby");
  EXPECT_EQ(Gold(), goldAfterWin + extra) << "leaving books nothing more";
}

TEST_F(WinPanel, AVideoThatIsClosedEarlyPaysNothingAndOffersTheMultiplierAgain) {
  StopAt(panel->dollyCartPosition.front() + 1.f);
  Play(
      "until tappable HouseAd/Close\ntap HouseAd/Close\nuntil tappable UIWin/Multiplier/Multiply\nuntil tappable "
      "UIWin/Continue");
  EXPECT_EQ(Gold(), goldAfterWin);
}

/// A server that makes the player wait for the prompt longer than anyone would: until it shows, the only way on is
/// the video.
class WinPanelWait : public GameTest {};

TEST_F(WinPanelWait, TheTapToContinueShowsWithinTenSecondsWhateverTheServerSays) {
  Play("set /tutorialStep 99\nset /curLevel 3\nplay 1\nuntil tappable UIWin/Collect");
  FirebaseRemoteHandle::UpdateSuccess({{"TimeTapToContinue", "86400"}});  // as an update while the game runs
  Play("tap UIWin/Collect\nwait 10.5");
  EXPECT_TRUE(driver.IsTappable("UIWin/Continue"));
  Play("tap UIWin/Continue\nuntil scene Lobby");
}

class TimedWinPanel : public GameTest {};

TEST_F(TimedWinPanel, TheTimeBonusAndTheTotalAreWrittenInPlainDigits) {
  Play("set /tutorialStep 99\nset /curLevel 5\nplay 1\nuntil tappable UIWin/Collect");
  const auto panel = Scene::Find<UIResultTimeMode>(true);
  ASSERT_TRUE(panel);
  const int score = GameController::Ins()->report.TotalScore();
  const std::int64_t bonus = panel->uIMenuGrowthTimeMode->TimeExtent() * Database::globalConfig()->multipleTimeBonus;
  ASSERT_GT(bonus + score, 999) << "a total that a separator would split";
  EXPECT_EQ(panel->bonusScoreTxt->GetText(), std::to_string(bonus));
  EXPECT_EQ(panel->totalScoreTxt->GetText(), std::to_string(bonus + score));
}

}  // namespace
}  // namespace game
