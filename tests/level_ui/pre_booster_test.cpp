/*
 * Checks what taps on the X2Fish video offer do to the analytics counts and to the fish. The
 * fixture's constructor scripts the way through the lobby, so the test begins with the Watch
 * button ready. One video is closed early and a second is watched on the same panel.
 */
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The boosts offered before a level: a level past the first, entered from the lobby.
class PreBoosterPanel : public GameTest {
 protected:
  PreBoosterPanel() {
    // Order matters: the save values are set before the lobby opens, and the daily reward dialog
    // must be gone before Play is tapped.
    Play(R"(set /tutorialStep 99
set /curLevel 3
set /markCanShowTutFishBook 2
set /markCanShowTutInventory 2
set /userDailyReward/markCanShowTutDailyReward 2
until scene Lobby
until tappable DailyRewardDialog/Close
tap DailyRewardDialog/Close
until gone DailyRewardDialog
tap Play
until scene Game
until tappable PreBooster/X2Fish/Watch)");
  }

  // A running total, which is why the second tap expects 2.
  static int Sent(std::string_view event) { return platform::Services::Get().analytics.Count(event); }
  static bool IsDoubleFeast() { return GameController::Ins()->mainCharacter->IsX2Fish(); }
};

TEST_F(PreBoosterPanel, EveryTapOnAnOfferIsAClickAndOnlyAWatchedVideoGivesTheBoost) {
  Play("tap PreBooster/X2Fish/Watch\nuntil tappable HouseAd/Close\ntap HouseAd/Close\nuntil gone HouseAd");
  EXPECT_EQ(Sent("rw_power_up_click"), 1) << "a video closed early was still a tap";
  EXPECT_EQ(Sent("rw_click"), 1);
  EXPECT_FALSE(IsDoubleFeast());

  Play("tap PreBooster/X2Fish/Watch\nuntil tappable HouseAd/Continue\ntap HouseAd/Continue\nuntil gone HouseAd");
  EXPECT_EQ(Sent("rw_power_up_click"), 2);
  EXPECT_TRUE(IsDoubleFeast());
}

}  // namespace
}  // namespace game
