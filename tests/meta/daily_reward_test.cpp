/*
 * Tests the daily gifts at two levels. DailyGifts fixes the calendar and time zone, moves the
 * clock and calls the controller's check directly, then reads the gifts in the save; some of its
 * tests also go through the dialog. The lobby fixtures play the whole game by script, to cover
 * midnight, trips to the background and videos while a gift is on show. Gifts open or turn missed
 * when a check runs, so moving the clock alone changes nothing in the saved list.
 */
#include "data/data_test.h"
#include "engine/core/calendar.h"
#include "foundation/view/dialog_manager.h"
#include "meta/daily_reward/daily_reward_controller.h"
#include "meta/daily_reward/daily_reward_trigger.h"
#include "meta/rewards/ui_reward_claimed.h"

namespace game {
namespace {

using namespace testing;
using engine::Calendar;
using playtest::Driver;
using DailyReward = UserDailyReward::DailyReward;
constexpr std::int64_t kDay = 86400;

// Compares the day and all three flags. A missed day still counts as open, so its gift is (day,
// true, false, true).
MATCHER_P4(Gift, day, isOpen, isClaimed, isMissed, "") {
  return arg.day == day && arg.isOpen == isOpen && arg.isClaimed == isClaimed && arg.isMissed == isMissed;
}

class DailyGifts : public DataTest {
 protected:
  // With the zone at UTC, local midnight lies exactly half a day before kNoon, and the expected
  // times don't depend on the machine that runs the tests.
  DailyGifts() {
    Calendar::SetZone("UTC0");
    Calendar::Set(static_cast<double>(kNoon));
  }

  // Builds the controller on first use and returns the same one afterwards. Building it also runs
  // a first check, so a bare Grid() call is enough to start a cycle on a fresh save.
  DailyRewardController& Grid() {
    if (!grid) {
      Object& object = Object::Create("Grid", {}, [](Object& root) {
        auto& controller = root.Add<DailyRewardController>();
        controller.countDown = true;
        controller.disableMissedGift = false;
        controller.watchAdsGetMissedGift = true;
      });
      grid = object.Get<DailyRewardController>();
    }
    return *grid;
  }
  static UserDailyReward& Gifts() { return Save().userDailyReward; }
  // Moves the clock relative to its present reading, so calls add up; a negative value sets it
  // back. The check comes after the move, so that it sees the new time.
  void Later(std::int64_t seconds) {
    driver.MoveCalendar(static_cast<double>(seconds));
    Grid().CheckDailyReward();
  }

  static constexpr std::int64_t kNoon = 1780315200;  // 1 June 2026, 12:00 UTC
  Ref<DailyRewardController> grid;
};

TEST_F(DailyGifts, TheFirstCheckStartsACycleAtTodaysMidnight) {
  Grid();
  EXPECT_FALSE(Gifts().isFirstTimeGetDailyReward);
  EXPECT_EQ(Gifts().startDayDailyReward, kNoon - kDay / 2);
  EXPECT_EQ(Gifts().cycle, 1);
  EXPECT_THAT(Gifts().dailyRewards, ElementsAre(Gift(1, true, false, false)));
}

TEST_F(DailyGifts, DaysPassedWithoutAClaimAreMissedAndTodayOpens) {
  Grid();
  Gifts().ClaimDailyReward(1);
  Later(3 * kDay);
  Later(2 * 3600);  // the same day: nothing more opens
  // Three days after day 1 it is day 4: days 2 and 3 went by unclaimed and are missed, while day 1
  // keeps its claim.
  EXPECT_THAT(Gifts().dailyRewards, ElementsAre(Gift(1, true, true, false), Gift(2, true, false, true),
                                                Gift(3, true, false, true), Gift(4, true, false, false)));

  Later(-2 * kDay);  // the device's clock was set back
  // Back on day 2, the list neither shrinks nor grows.
  EXPECT_THAT(Gifts().dailyRewards, SizeIs(4));
}

TEST_F(DailyGifts, AClockSetBackAnnouncesNoGiftAndCountsDownToTheNextDayThatCanOpen) {
  Grid();
  Gifts().ClaimDailyReward(1);
  Object& lobby = Object::Create("Lobby", {}, [](Object& root) { root.Add<DailyRewardTrigger>(); });
  const DailyRewardTrigger& trigger = *lobby.Get<DailyRewardTrigger>();
  struct Case {
    std::int64_t moved;
    bool isNewDay;
    std::int64_t untilNextDay;
  };
  // Day 2 opens at midnight after 1 June. From 11:00 that day it is 13 hours off, from noon the
  // day before a day and a half, and from a week before seven and a half days. At noon on 2 June
  // day 2 is new, and the countdown runs to the midnight that opens day 3.
  for (const auto& [moved, isNewDay, untilNextDay] : std::vector<Case>{{-3600, false, 13 * 3600},
                                                                       {-kDay, false, kDay + kDay / 2},
                                                                       {-7 * kDay, false, 7 * kDay + kDay / 2},
                                                                       {kDay, true, kDay / 2}}) {
    SCOPED_TRACE(moved);
    // Sets the time from kNoon, not from the previous case, and runs no check, so the save still
    // holds only day 1 in each case.
    Calendar::Set(static_cast<double>(kNoon + moved));
    EXPECT_EQ(trigger.CheckNewDay(), isNewDay);
    EXPECT_EQ(Grid().clock.UntilNextDay(), untilNextDay);
  }
}

TEST_F(DailyGifts, ACycleThatRanOutStartsAgainAtTheNextCheckWithItsCounterKept) {
  Grid();
  // Eight days on, the seven-day cycle is over. The check starts a new one at the midnight of 9
  // June, with only day 1 open.
  Later(8 * kDay);
  EXPECT_THAT(Gifts().dailyRewards, ElementsAre(Gift(1, true, false, false)));
  EXPECT_EQ(Gifts().startDayDailyReward, kNoon + 8 * kDay - kDay / 2);
  EXPECT_EQ(Gifts().cycle, 1);
  EXPECT_EQ(Grid().clock.UntilNextDay(), kDay / 2);
}

TEST_F(DailyGifts, TheShortDayOfSummerTimeCountsAsADay) {
  // A POSIX zone rule: one hour ahead of UTC, two in summer, changing on the last Sundays of March
  // and October.
  Calendar::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  Calendar::Set(1774774800);  // Sunday 29 March 2026, 11:00 in Berlin: the clocks went forward at 2:00
  Grid();
  Later(kDay);  // Monday, at the same hour, 23 hours after Sunday's midnight
  EXPECT_THAT(Gifts().dailyRewards, ElementsAre(Gift(1, true, false, true), Gift(2, true, false, false)));
  const DailyRewardClock clock;
  // The index counts from 0, so the second day is 1.
  EXPECT_EQ(clock.DayIndex(clock.Reading()), 1);
}

// The week with a change lasts 167 or 169 hours, so days must be counted by local midnights. At
// 0:30 on 5 April only 167.5 hours have passed, and dividing by 24 would still give the seventh
// day. At 23:30 on 31 October 168.5 hours have passed, and dividing would end the week half an
// hour early.
TEST_F(DailyGifts, AWeekWithAChangeOfSummerTimeCountsDownToMidnightAndEndsThere) {
  Calendar::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    std::int64_t started;  // the first day, a Sunday on which the clocks change
    std::int64_t untilMidnight;
    std::int64_t late;  // half an hour from the week's last midnight
    bool isOver;
  };
  for (const auto& [started, untilMidnight, late, isOver] :
       std::vector<Case>{{1774774800, 13 * 3600, 1775341800, true},      // 29 March at 11:00; 5 April at 0:30
                         {1792918800, 14 * 3600, 1793485800, false}}) {  // 25 October at 10:00; 31 October at 23:30
    SCOPED_TRACE(started);
    Calendar::Set(static_cast<double>(started));
    // A fresh record makes the next check start a cycle on this case's first day, whatever the
    // previous case left.
    Gifts() = UserDailyReward();
    Grid().CheckDailyReward();
    EXPECT_EQ(Grid().clock.UntilNextDay(), untilMidnight);

    Calendar::Set(static_cast<double>(late));
    Grid().CheckDailyReward();
    if (isOver) {
      EXPECT_THAT(Gifts().dailyRewards, ElementsAre(Gift(1, true, false, false)));
      EXPECT_EQ(Grid().clock.UntilNextDay(), kDay - 1800);
    } else {
      // A fatal check, because back() on an empty list is undefined.
      ASSERT_THAT(Gifts().dailyRewards, SizeIs(7));
      EXPECT_THAT(Gifts().dailyRewards.back(), Gift(7, true, false, false));  // the last day still to claim
      EXPECT_EQ(Grid().clock.UntilNextDay(), 1800);
    }
  }
}

TEST_F(DailyGifts, ASavedChoiceThatIsMissingOrGoneMeansTheDaysOwnRewards) {
  const DailyRewardConfig& config = *Database::dailyRewardConfig();
  const auto& own = config.GetDayRewardConfig(2)->reward;
  const auto& second = config.GetLoopDayRewardConfig(2)->data.at(1).reward;
  // Day 2 reads element 1 of the saved choices. An empty list, an option that doesn't exist (7)
  // and -1 all fall back to the day's own rewards; option 1 is the second in the loop list.
  for (const auto& [choices, expected] : std::vector<std::pair<std::vector<int>, const std::vector<RewardData>*>>{
           {{}, &own}, {{-1, 7}, &own}, {{-1, 1}, &second}, {{-1, -1}, &own}}) {
    Gifts().dayRewardIdx = choices;
    // Compares addresses, so two lists with equal contents can't be mistaken for each other.
    EXPECT_EQ(&DailyRewardController::RewardsOfDay(2), expected);
  }
  EXPECT_THAT(DailyRewardController::RewardsOfDay(99), IsEmpty());
}

TEST_F(DailyGifts, AClaimIsPaidOnceRecordedAndKeptOverARestart) {
  const Ref<View> dialog = DialogManager::Ins()->Show(UIViewId::Dialogs::DailyRewardDialog);
  driver.Wait(1);
  driver.Tap("DailyRewardDialog/Day1");
  driver.Wait(0.5f);
  const Ref<UIRewardClaimed> panel = dialog->GetObject().GetInChildren<UIRewardClaimed>(true);
  driver.Tap("ClaimPanel/Claim");
  panel->ClaimReward();  // a second press
  driver.Wait(1);

  EXPECT_EQ(Save().currency.GetValueCurrency(CurrencyDefine::GOLD), 50);
  EXPECT_THAT(Sent("dailyrw_claim"), SizeIs(1));
  EXPECT_THAT(Sent("gold_earn"), ElementsAre(HasSubstr(R"("source":"daily_reward")")));
  // After the restart, both the gold and the claim must come from what was saved.
  Restart();
  EXPECT_EQ(Save().currency.GetValueCurrency(CurrencyDefine::GOLD), 50);
  EXPECT_THAT(Save().userDailyReward.dailyRewards, ElementsAre(Gift(1, true, true, false)));
}

TEST_F(DailyGifts, ClosingTheClaimPanelStillPaysTheDayOnce) {
  DialogManager::Ins()->Show(UIViewId::Dialogs::DailyRewardDialog);
  driver.Wait(1);
  driver.Tap("DailyRewardDialog/Day1");
  driver.Wait(0.5f);
  // The dialog is closed with the claim panel still open and Claim never pressed. Opening it again
  // below shows that the gift isn't paid a second time.
  driver.Tap("DailyRewardDialog/Close");
  driver.Wait(1);
  DialogManager::Ins()->Show(UIViewId::Dialogs::DailyRewardDialog);
  driver.Wait(1);

  EXPECT_EQ(Save().currency.GetValueCurrency(CurrencyDefine::GOLD), 50);
  EXPECT_THAT(Save().userDailyReward.dailyRewards, ElementsAre(Gift(1, true, true, false)));
  EXPECT_THAT(Sent("dailyrw_claim"), SizeIs(1));
}

TEST_F(DailyGifts, AVideoOfferWithoutAVideoSaysSoAndKeepsTheGiftAsItWas) {
  Grid();
  Gifts().ClaimDailyReward(1);
  Later(2 * kDay);  // day 2 missed, day 3 today
  const Ref<View> dialog = DialogManager::Ins()->Show(UIViewId::Dialogs::DailyRewardDialog);
  driver.Wait(1);
  // Waiting for the toast to go matters as much as waiting for it to come: otherwise the first
  // offer's toast could satisfy the wait for the second.
  const auto toastComesAndGoes = [this] {
    driver.WaitUntil("the toast", [] { return Driver::Find("StatusToastDialog/Failure").has_value(); });
    driver.WaitUntil("the toast to go", [] { return !Driver::Find("StatusToastDialog").has_value(); });
  };

  driver.Tap("DailyRewardDialog/Day2");  // a missed day, for a video
  toastComesAndGoes();
  EXPECT_THAT(Gifts().dailyRewards.at(1), Gift(2, true, false, true));

  driver.Tap("DailyRewardDialog/Day3");
  driver.Wait(0.5f);
  driver.Tap("ClaimPanel/Double");
  toastComesAndGoes();
  const Ref<UIRewardClaimed> panel = dialog->GetObject().GetInChildren<UIRewardClaimed>(true);
  EXPECT_FALSE(panel->IsDoubleReward());
  // The offer can still be tapped, so the player may try again.
  EXPECT_TRUE(Driver::FindTapPoint("ClaimPanel/Double").has_value());
}

/// A whole game in the lobby, with the daily gifts' dialog popped up on the first day.
class DailyGiftsInTheLobby : public GameTest {
 protected:
  // The save fields are set before the lobby comes up, and the script ends once the pop-up's first
  // day can be tapped.
  DailyGiftsInTheLobby() {
    Play(R"(set /tutorialStep 99
set /curLevel 6
set /markCanShowTutFishBook 2
set /markCanShowTutInventory 2
set /userDailyReward/markCanShowTutDailyReward 2
until scene Lobby
until tappable DailyRewardDialog/Day1)");
  }
  static int Gold() { return UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD); }
};

/// The same, with the first day's gifts on show and ready to claim.
class DailyGiftsOnShow : public DailyGiftsInTheLobby {
 protected:
  DailyGiftsOnShow() { Play("tap DailyRewardDialog/Day1\nuntil tappable ClaimPanel/Claim"); }
};

TEST_F(DailyGiftsInTheLobby, AGiftOnShowAtMidnightIsPaidOnceAndTheNewDayStaysOnShow) {
  // Three seconds before midnight the lobby's countdown is set; day 1 is opened and left on show across midnight.
  Play("clock +43197\nfocus off\nfocus on\nwait 0.5\ntap DailyRewardDialog/Day1\nuntil tappable ClaimPanel/Claim");
  // Showing the gift pays nothing; only the passing of midnight does, without a tap on Claim.
  EXPECT_EQ(Gold(), 0);
  Play("wait 3");
  EXPECT_EQ(Gold(), 50);
  EXPECT_THAT(UserSaveData::Ins()->userDailyReward.dailyRewards,
              ElementsAre(Gift(1, true, true, false), Gift(2, true, false, false)));
  EXPECT_TRUE(Driver::FindTapPoint("DailyRewardDialog/Day2").has_value());
  EXPECT_FALSE(Driver::Find("DailyRewardDialog/Day1/Ad").has_value());  // claimed, not a missed day for a video
  Play(
      "tap DailyRewardDialog/Day2\nuntil tappable ClaimPanel/Claim\ntap ClaimPanel/Claim\nuntil gone "
      "DailyRewardDialog");
  EXPECT_TRUE(UserSaveData::Ins()->userDailyReward.GetDailyReward(2)->isClaimed);
  // Day 2 adds no gold, so an unchanged 50 also shows that day 1 wasn't paid again.
  EXPECT_EQ(Gold(), 50);
}

TEST_F(DailyGiftsOnShow, AVideoWatchedAcrossAVisitToTheBackgroundStillDoublesTheGiftOnce) {
  // Leaving the game grants the gift as it stands; the video, watched to its end, then adds the second half.
  Play("tap ClaimPanel/Double\nuntil HouseAd\nfocus off\nfocus on");
  // Already paid while the video is still open: 50 now, and another 50 once it has been watched.
  EXPECT_EQ(Gold(), 50);
  Play("until tappable HouseAd/Continue\ntap HouseAd/Continue\nuntil gone HouseAd\nwait 2");
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(Driver::Find("DailyRewardDialog").has_value());

  driver.Restart();
  Play("until scene Lobby");
  EXPECT_EQ(Gold(), 100);
  EXPECT_TRUE(UserSaveData::Ins()->userDailyReward.GetDailyReward(1)->isClaimed);
}

TEST_F(DailyGiftsOnShow, AVideoClosedEarlyAcrossAVisitToTheBackgroundAddsNothing) {
  Play("tap ClaimPanel/Double\nuntil HouseAd\nfocus off\nfocus on\ntap HouseAd/Close\nuntil gone HouseAd\nwait 2");
  // The 50 is the gift granted on leaving the game; closing the video early neither doubles it nor
  // takes it back.
  EXPECT_EQ(Gold(), 50);
}

}  // namespace
}  // namespace game
