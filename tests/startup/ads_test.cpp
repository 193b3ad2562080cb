/*
 * Drives the whole game through play scripts to check when interstitials, rewarded videos, banners
 * and app-open ads appear and what their callers hear back. A test puts its ad rules on the
 * loopback server and its failures into `settings`, both of which take effect when the game is
 * relaunched, and then edits the live save to meet or miss one rule at a time. Cooldowns are
 * passed with "clock +N" lines, while "wait" leaves time for loads and callbacks. Relaunches
 * within a test share one data folder, so logins and edits to the save carry over.
 */
#include "engine/core/calendar.h"
#include "level/game_event.h"
#include "startup/ads/admob_ads.h"
#include "startup/ads/ads_handler.h"
#include "startup/ads/ads_manager.h"
#include "startup_fixture.h"

namespace game {
namespace {

class AdsTest : public StartupTest {
 protected:
  // Serve() has to come first: it writes the server's address into `settings`, which Start() then
  // saves to the file that the new game reads.
  void StartWithRules(const char* adConfig) {
    Serve({{"AdConfig", Object::parse(adConfig)}});
    Start();
  }
  // The lambda holds `calls` by reference, so the counter must outlive any ad that can still
  // complete.
  static Callback<> Count(int& calls) {
    return {Owner::Application(), [&calls] { ++calls; }};
  }

  /// Asks for an interstitial, closes it if it comes, and answers whether it did. The caller must go on exactly once.
  bool Interstitial(bool isWin) {
    int closed = 0;
    AdsHandler::Ins()->ShowInters(false, isWin, Count(closed));
    // A refused interstitial calls back before ShowInters() returns, so a count still at 0 means
    // that an ad took the screen. The wait further down gives a wrong second call time to arrive:
    // a refusal that called back twice would end with 2 and fail.
    const bool isShown = closed == 0;
    if (isShown) Play("tap HouseAd/Close");
    Play("wait 0.1");
    EXPECT_EQ(closed, 1);
    return isShown;
  }
  void AskForVideo() {
    Play("wait 0.6");
    // A failed ASSERT leaves this helper only; the test that called it goes on, with no video
    // asked for.
    ASSERT_TRUE(AdsManager::Instance()->RewardVideoReady());
    AdsHandler::Ins()->ShowRewardAds(Count(rewards), Count(failures));
  }
  bool ResumeShowsAd() {
    Play("focus off\nfocus on\nwait 0.1");
    const bool isShown = Shows("HouseAd");
    if (isShown) Play("tap HouseAd/Close\nwait 0.2");
    return isShown;
  }

  // Totals over the whole test, never reset: after one video closed early and one watched to its
  // end they stand at 1 and 1.
  int rewards = 0, failures = 0;
};

// Wins count only above level 5, and then every second one shows an ad. Two ads lie at least 60
// seconds apart, and an ad follows a reward by at least 30.
constexpr const char* kInterstitials = R"({"adInters": {"status": true, "levelStartWin": 5, "levelIntervalWin": 2,
    "comebackTime": 8, "comebackPlayTimes": 2, "timeBetween2AdDisplay": 60, "timeBetweenInterNReward": 30}})";
// The two unit names are what the tests put after "load:" in the failing list, to make one step of
// the waterfall fail or both.
constexpr const char* kAppOpen = R"({"adAppOpen": {"status": true, "loginTimes": 1, "define": [0, 1],
    "statusWaterfall": true, "androidAdUnit_s": ["first", "second"], "timeBetween2Ads": 60}})";

TEST_F(AdsTest, ThePackagedRulesShowNothingUnasked) {
  Start();
  // A high level and a finished hard level meet the conditions on the player, and the loop
  // alternates wins and losses, so only the packaged rules can hold the ads back.
  Save().curLevel = 50;
  Save().ads.isDoneHardLevel = true;
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Interstitial(i % 2 == 0));
  AdsHandler::Ins()->ShowBanner(AdBannerScreenDefine::gameplay, AdNetwork::Max);
  EXPECT_FALSE(ResumeShowsAd());
  EXPECT_FALSE(Shows("HouseBanner/Strip"));
}

TEST_F(AdsTest, InterstitialsFollowTheLevelRuleAndBothCooldowns) {
  StartWithRules(kInterstitials);
  Save().curLevel = 5;
  EXPECT_FALSE(Interstitial(true));
  EXPECT_FALSE(Interstitial(true)) << "not above levelStartWin";
  // The two wins at level 5 used up one interval of 2 without an ad. The next win therefore counts
  // as 1 and is refused, and the one after it as 2 and is shown.
  Save().curLevel = 6;
  EXPECT_FALSE(Interstitial(true)) << "the count began again although nothing was shown";
  EXPECT_TRUE(Interstitial(true));
  EXPECT_EQ(Sent("ps_ad_impression"), 1);

  // With the 60 seconds over, the unfinished hard level is the one thing left that refuses a loss;
  // setting the flag lets the very next loss show its ad.
  Play("clock +60");
  EXPECT_FALSE(Interstitial(false)) << "a loss before any hard level";
  Save().ads.isDoneHardLevel = true;
  EXPECT_TRUE(Interstitial(false));
  EXPECT_FALSE(Interstitial(false)) << "too soon after the last";

  // This clears the distance between two interstitials, so the refusal after the video can come
  // only from the 30 seconds that follow a reward.
  Play("clock +60");
  AskForVideo();
  Play("until HouseAd/Continue\ntap HouseAd/Continue");
  EXPECT_FALSE(Interstitial(false)) << "too soon after a reward";
  Play("clock +30");
  EXPECT_TRUE(Interstitial(false));
}

TEST_F(AdsTest, APlayerWhoComesBackIsSparedAFewInterstitials) {
  StartWithRules(kInterstitials);
  EXPECT_EQ(Save().ads.comebackPlayTimes, 0);
  Save().ads.isDoneHardLevel = true;
  // Ten hours away exceeds the comebackTime of 8. The relaunch finds this in the save and grants
  // comebackPlayTimes, 2 here, so two interstitials are skipped and the third is shown.
  Save().ads.loginTime -= 10 * 3600;
  Start();
  EXPECT_FALSE(Interstitial(false));
  EXPECT_FALSE(Interstitial(false));
  EXPECT_TRUE(Interstitial(false));
}

TEST_F(AdsTest, AVideoRewardsOnlyWhenWatchedToTheEndAndHoldsTheGameStill) {
  Start();
  AskForVideo();
  EXPECT_EQ(Time::Scale(), 0);
  // Closing before the Continue button has come counts as a failure: no reward, and no time
  // recorded that would start the cooldown after a reward.
  Play("tap HouseAd/Close\nwait 0.1");
  EXPECT_EQ(std::tuple(rewards, failures, Save().ads.lastTimeRewardShow), std::tuple(0, 1, 0));

  AskForVideo();
  Play("until HouseAd/Continue\ntap HouseAd/Continue\nwait 0.1");
  EXPECT_EQ(std::tuple(rewards, failures), std::tuple(1, 1));
  EXPECT_NEAR(Save().ads.lastTimeRewardShow, engine::Calendar::Now(), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, AnAdThatFailsToDisplayLetsItsCallerGoOnAndRecordsNothing) {
  // Only the display fails. Loading still works, which AskForVideo() needs for its readiness
  // check.
  settings["ads"]["failing"] = {"show"};
  StartWithRules(kInterstitials);
  Save().ads.isDoneHardLevel = true;
  int closed = 0;
  AdsHandler::Ins()->ShowInters(false, false, Count(closed));
  Play("wait 0.1");
  AskForVideo();
  Play("wait 0.1");
  EXPECT_EQ(std::tuple(closed, rewards, failures), std::tuple(1, 0, 1));
  // Adding the two times checks both at once: neither the interstitial nor the video may have been
  // stamped.
  EXPECT_EQ(Save().ads.lastTimeIntersShow + Save().ads.lastTimeRewardShow, 0);
}

// The revive panel asks for its interstitial on a timer, which runs on under a video that the player started a moment
// before from the level's double-experience button.
TEST_F(AdsTest, AnAdAskedForWhileAnotherIsOnScreenLeavesThatOneItsCompletions) {
  StartWithRules(kInterstitials);
  Save().ads.isDoneHardLevel = true;
  int closed = 0;
  AskForVideo();
  AdsHandler::Ins()->ShowInters(false, false, Count(closed));
  Play("wait 0.1");
  EXPECT_EQ(closed, 1) << "the level goes on at once";
  Play("until HouseAd/Continue\ntap HouseAd/Continue\nwait 0.1");
  EXPECT_EQ(std::tuple(rewards, failures), std::tuple(1, 0)) << "the video watched to its end pays";

  // Clears both cooldowns, so that the interstitial is really shown. The count staying at 1 right
  // after the call confirms it.
  Play("clock +60");
  AdsHandler::Ins()->ShowInters(false, false, Count(closed));
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(AdsManager::Instance()->RewardVideoReady());
  AdsHandler::Ins()->ShowRewardAds(Count(rewards), Count(failures));
  Play("wait 0.1");
  EXPECT_EQ(std::tuple(rewards, failures), std::tuple(1, 1)) << "no video over the interstitial";
  Play("tap HouseAd/Close\nwait 0.1");
  EXPECT_EQ(closed, 2) << "the interstitial's caller goes on when it closes";
}

TEST_F(AdsTest, AFailedLoadIsRetriedSixTimesWithGrowingDelays) {
  settings["ads"]["failing"] = {"load:house-interstitial"};
  Start();
  Play("wait 0.5");
  // Taken after the first requests have gone out and failed, so that the loop counts retries
  // alone: 1 after 2 seconds, 2 after 6, and 6 after 126.
  const int before = Sent("ad_request");
  int retries = 0;
  for (const float delay : {2, 4, 8, 16, 32, 64}) {
    driver->Wait(delay);
    EXPECT_EQ(Sent("ad_request") - before, ++retries);
  }
  // Longer than the 128 seconds that a further doubling would give, so a seventh retry would show
  // up here.
  Play("wait 300");
  EXPECT_EQ(Sent("ad_request") - before, 6);
}

TEST_F(AdsTest, TheBannerNeedsItsScreenAndItsThresholds) {
  StartWithRules(R"({"adBanner": {"status": true, "levelActive": 3, "playTimes": 1,
                                  "statusDetail": [{"uiDefine": 0, "status": true}]}})");
  // Empty means that no event came, which differs from being told false. A refused banner must
  // still be announced as false, hence the reset before each row.
  std::optional<bool> told;
  GameEvent::OnBannerAds->Add(Owner::Application(), [&told](bool isShown) { told = isShown; });
  using enum AdBannerScreenDefine;
  // Level 2 lies below levelActive 3 and level 3 just reaches it; from there on the screen
  // decides.
  for (const auto& [level, screen, expected] :
       {std::tuple{2, gameplay, false}, {3, gameplay, true}, {3, uiLose, false}, {3, uiWin, true}}) {
    Save().curLevel = level;
    told.reset();
    AdsHandler::Ins()->ShowBanner(screen, AdNetwork::Max);
    driver->Frame();
    EXPECT_EQ(told, expected);
    EXPECT_EQ(Shows("HouseBanner/Strip"), expected);
    AdsHandler::Ins()->HideBanner(AdNetwork::Max);
    EXPECT_EQ(told, false);
  }

  // A fetch of the remote rules can switch banners off while one is up, on a result screen.
  AdsHandler::Ins()->ShowBanner(uiWin, AdNetwork::Max);
  // Rules() refers to the configuration in use, so this acts at once. HideBanner() must not skip
  // its work because banners are now switched off.
  Rules().adBanner.status = false;
  AdsHandler::Ins()->HideBanner(AdNetwork::Max);
  driver->Frame();
  EXPECT_EQ(told, false);
  EXPECT_FALSE(Shows("HouseBanner/Strip")) << "left over the lobby";
}

TEST_F(AdsTest, AppOpenAdsWaitForTheLoginsAndKeepTheirDistance) {
  settings["ads"]["failing"] = {"load:first"};
  StartWithRules(kAppOpen);
  EXPECT_EQ(Sent("show_aoa"), 0) << "the first launch";

  settings["ads"]["failing"] = Object::array();
  // Launch() and not Start(), since the ad holds the game on the splash screen and the Tutorial
  // scene would not come until it is closed. This second login is the first to satisfy loginTimes.
  Launch();
  Play("until HouseAd\nwait 2");
  EXPECT_EQ(Scene::Name(), "Splash");
  EXPECT_EQ(*AdmobAds::AdAppOpenPosition, AdAppOpenDefine::ColdStart);
  Play("tap HouseAd/Close\nuntil scene Tutorial");
  EXPECT_FALSE(ResumeShowsAd());
  Play("clock +60");
  EXPECT_TRUE(ResumeShowsAd());
  // The cold start and one resume. The count belongs to this run alone.
  EXPECT_EQ(Sent("show_aoa"), 2);

  Play("clock +60");
  AskForVideo();
  // Focus goes and returns while the video is up, and the tap closes that video. This return must
  // not bring an app-open ad, but the next one does.
  Play("focus off\nfocus on\ntap HouseAd/Close\nwait 0.1");
  EXPECT_FALSE(Shows("HouseAd")) << "the return from another ad";
  EXPECT_TRUE(ResumeShowsAd());
}

TEST_F(AdsTest, TheWaterfallGoesOnToTheNextUnitAndStartsOverAfterFailingWhole) {
  settings["ads"]["failing"] = {"load:first"};
  StartWithRules(kAppOpen);
  EXPECT_TRUE(AdsManager::Instance()->AppOpenReady());

  // The first run proved that the second unit steps in for the first. Now both fail, so the resume
  // has nothing to show, but it sets off a new load, seen as one more request.
  settings["ads"]["failing"] = {"load:first", "load:second"};
  Start();
  Play("wait 1");
  const int before = Sent("ad_request");
  EXPECT_FALSE(ResumeShowsAd());
  EXPECT_EQ(Sent("ad_request"), before + 1);
}

TEST_F(AdsTest, StartUpGoesOnWhenTheNetworksOrConsentFailOrAdsAreRefused) {
  StartWithRules(kAppOpen);
  // The run before counted a login, so an app-open ad is due in this one. Start-up must still
  // finish promptly when the network and the consent step fail.
  settings["ads"]["failing"] = {"start", "consent"};
  Start();
  EXPECT_LT(driver->Elapsed(), 2);
  EXPECT_EQ(*AdmobAds::AppOpenStatus, AppOpenStatus::Error);

  // Replaces the whole "ads" entry, which also drops the failing list from above.
  settings["ads"] = {{"consentRequired", true}};
  Launch();
  Play("until ConsentCard\nfocus off\nfocus on\ntap ConsentCard/Refuse\nuntil scene Tutorial\nwait 1");
  EXPECT_FALSE(AdsManager::Instance()->RewardVideoReady());
  // A refusal is not final: allowing ads through the privacy form makes a video ready without a
  // relaunch.
  AdsManager::Instance()->ShowPrivacyOptionsForm();
  Play("tap ConsentCard/Allow");
  EXPECT_TRUE(AdsManager::Instance()->RewardVideoReady());
}

TEST_F(AdsTest, TheTestProfileShowsAnOverlayThatAlwaysRewards) {
  settings["profile"] = "DEV";
  Start();
  AskForVideo();
  EXPECT_EQ(Time::Scale(), 0);
  // Unlike the house ad, which pays nothing when closed early, this overlay pays on a plain Close.
  Play("tap TestAd/Close\nwait 0.1");
  EXPECT_EQ(std::tuple(rewards, failures, Time::Scale()), std::tuple(1, 0, 1.f));
  Play("tap OpenConsole\ntap Networks\ntap AdReport/Close");
}

}  // namespace
}  // namespace game
