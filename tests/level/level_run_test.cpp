#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/database.h"
#include "data/remote/firebase_remote_handle.h"
#include "data/save/user_save_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/space.h"
#include "engine/ui/text.h"
#include "level/eating/field_of_view.h"
#include "level/eating/fish_collide_with.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level/score/floating_text_controller.h"
#include "level_ui/boosters/ui_in_game_booster.h"
#include "level_ui/controls/ui_game_control.h"
#include "level_ui/followers/score_text.h"
#include "level_ui/followers/target_indicator.h"
#include "level_ui/followers/ui_counter_follow.h"
#include "level_ui/followers/ui_yummy_follow.h"
#include "level_ui/ui_countdown.h"
#include "level_ui/ui_ingame.h"
#include "lobby/screen/lobby_view.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "population/boosters/companions/shield_fish.h"
#include "population/creatures/mermaid/booster_mermaid_controller.h"
#include "population/creatures/mermaid/mermaid_trigger.h"
#include "population/map/map_in_game_config.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

/// The first level, entered from the splash as a player would, with the fish landed and steerable.
class LevelRun : public GameTest {
 protected:
  LevelRun() { EnterFirstLevel(2.5); }

  static GameController& Level() { return *GameController::Ins(); }
  static MainCharacter& Fish() { return *Level().MainChar(); }
  void Die() {
    Fish().SetHp(0);
    driver.Frame();
  }
};

TEST_F(LevelRun, AScoreWithWordsEarnedAtTheSideOfTheScreenLingersWholeOnIt) {
  const Vec2 side = engine::Camera::Main()->ScreenToWorld({0.f, driver.Options().screenSize.y / 2.f});
  const Vec3 atSide{side.x, side.y, 0.f};
  FloatingTextController::Instance()->Spawn(atSide, atSide, 240, " School bonus!");
  driver.Wait(0.3f);  // past its pop, where it stops to be read

  const auto shown = playtest::Driver::Find("ScoreText");
  ASSERT_TRUE(shown);
  const ScoreText& label = *shown->object->Get<ScoreText>();
  const float halfText = label.contentTxt->PreferredWidth() / 2.f;
  const float halfScreen = ui::RectOf(*shown->object->Parent()).Width() / 2.f;
  EXPECT_GE(label.rectTrans->AnchoredPosition().x - halfText, -halfScreen);
  EXPECT_LE(label.rectTrans->AnchoredPosition().x + halfText, halfScreen);
}

TEST_F(LevelRun, ANewerScoreTextTakesTheTotalFromTheOlder) {
  const ui::Text& shown = *Level().uiInGame->scoreTxt;
  const std::string before = shown.GetText();
  Object& other = Object::Create("OtherScore");
  auto& newer = other.Add<FloatingTextController>();
  newer.controller = Level();
  newer.totalScoreTxt = other.AddChild("Total").Add<ui::Text>();
  Level().report.SetTotalScore(1234);
  EXPECT_EQ(newer.totalScoreTxt->GetText(), "1,234");
  EXPECT_EQ(shown.GetText(), before);
}

TEST_F(LevelRun, WhatFollowsTheFishOnScreenKeepsToItAsTheViewFollowsTheFish) {
  UIIngame& hub = *Level().uiInGame;
  hub.ShowUiPoision(Fish().GetObject(), 10.f);
  hub.uiYummy->GetObject().SetActive(true);
  hub.uiYummy->SetUp(Level().MainChar(), {}, {});
  // Something off the right of the view, level with the fish, for the mermaid's arrow.
  Object& offRight = Object::Create("OffRight");
  offRight.SetPosition(Vec3(engine::Camera::Main()->View().max.x + 10.f, Fish().Rigid()->Position().y, 0.f));
  hub.ShowArielIndicator(offRight);

  const Vec2 stick = playtest::Driver::Find("Joystick/Base")->screenRect.Center();
  const auto view = [] { return engine::Camera::Main()->GetObject().Position2D(); };
  float viewMoved = 0.f;
  engine::Input::PointerDown(0, stick);
  driver.Frame();
  std::array<float, 3> worst{};  // the ring, the bubble and the arrow, in interface units
  for (int frame = 0; frame < 90; ++frame) {
    const float turn = static_cast<float>(frame) / 15.f;
    engine::Input::PointerMove(0, stick + 60.f * Vec2(std::cos(turn), std::sin(turn)));
    if (frame % 30 == 5) Fish().ActiveDash();
    const Vec2 viewBefore = view();
    driver.Frame();
    viewMoved += engine::Distance(view(), viewBefore);
    const Vec2 ring = hub.uiPoison->uiElement->Position2D() - ui::FromWorld(Fish().GetObject().Position2D());
    const Vec2 bubble = hub.uiYummy->uiElement->Position2D() - ui::FromWorld(Fish().yummyPoint->Position2D());
    const float arrow =
        hub.arielIndicator->indicator->GetObject().Position().y - ui::FromWorld(offRight.Position2D()).y;
    worst = {std::max(worst[0], engine::Length(ring)), std::max(worst[1], engine::Length(bubble)),
             std::max(worst[2], std::abs(arrow))};
  }
  engine::Input::PointerUp(0, stick);
  driver.Frame();

  ASSERT_GT(viewMoved, 2.f);
  EXPECT_THAT(worst, Each(Lt(0.5f)));
}

TEST_F(LevelRun, AWindowReshapedInTheBackgroundShowsTheDisplayLaidOutForItsNewShape) {
  constexpr std::array kParts{"Pause", "Score", "Frenzy"};
  const auto placesNow = [&kParts] {
    std::vector<std::optional<Rect>> places;
    for (const char* part : kParts) {
      const auto shown = playtest::Driver::Find(part);
      places.push_back(shown ? std::optional(shown->screenRect) : std::nullopt);
    }
    return places;
  };
  for (const Vec2& shape : {Vec2(300, 700), Vec2(525, 700), Vec2(113, 150), Vec2(540, 960)}) {
    Play("focus off");
    engine::Screen::SetSize(shape);
    driver.Frame();
    const auto shown = placesNow();
    Play("focus on\nwait 0.05");
    const auto laidOut = placesNow();
    for (std::size_t i = 0; i < kParts.size(); ++i) {
      ASSERT_TRUE(laidOut[i]) << kParts[i];
      const auto isAt = [&](const Rect& place) {
        return engine::Distance(place.min, laidOut[i]->min) + engine::Distance(place.max, laidOut[i]->max) < 1.f;
      };
      EXPECT_TRUE(shown[i] && isAt(*shown[i])) << kParts[i] << " on a screen of " << shape.x << " x " << shape.y;
    }
  }
}

TEST_F(LevelRun, ALostLifeComesBackAfterASecondAndTheLastEndsTheLevel) {
  const int lives = Level().ExtraLife();
  ASSERT_GT(lives, 1);
  EXPECT_TRUE(Fish().isActived);
  EXPECT_TRUE(*GameController::IsHandle);

  Die();
  EXPECT_EQ(Level().ExtraLife(), lives - 1);
  driver.Wait(0.8f);
  EXPECT_FALSE(Fish().isActived);
  driver.Wait(3.f);  // a second, then the fall
  EXPECT_TRUE(Fish().isActived);
  EXPECT_TRUE(Fish().IsHaveBuff(BuffDefine::Invisible));

  for (int i = 1; i < lives; ++i) {
    driver.Wait(5.f);
    Die();
  }
  EXPECT_EQ(Level().ExtraLife(), 0);
  Play("until tappable UILose/GiveUp");
}

TEST_F(LevelRun, FromACornerTheViewStaysInTheMapAndJumpsOnlyToWhereALostFishComesBack) {
  const Rect map = *Level().virtualCamera->confiner;
  const auto view = [] { return engine::Camera::Main()->View(); };
  const Vec2 stick = playtest::Driver::Find("Joystick/Base")->screenRect.Center();
  for (const bool isLost : {true, false}) {
    SCOPED_TRACE(isLost ? "lost" : "restarted");
    engine::Input::PointerDown(0, stick);
    driver.Frame();
    engine::Input::PointerMove(0, stick + (isLost ? Vec2(60.f, 60.f) : Vec2(-60.f, -60.f)));
    driver.Wait(4.f);  // up to the top right corner, or down to the bottom left one
    engine::Input::PointerUp(0, stick);
    driver.Frame();

    if (isLost) {
      Die();
    } else {
      Play("tap Pause\ntap UiPause/Restart");  // the fish lives, and keeps its place
    }
    float outside = 0.f;
    int cuts = 0;
    for (int frame = 0; frame < 360; ++frame) {  // the wait, the fall, and a second of play
      const Vec2 before = view().Center();
      driver.Frame();
      const Rect now = view();
      outside = std::max(
          {outside, map.min.x - now.min.x, now.max.x - map.max.x, map.min.y - now.min.y, now.max.y - map.max.y});
      if (engine::Distance(now.Center(), before) > 0.5f) ++cuts;
    }
    ASSERT_TRUE(*GameController::IsHandle);
    EXPECT_LT(outside, 0.01f);
    EXPECT_EQ(cuts, isLost ? 1 : 0);  // to where the lost fish comes back
  }
}

TEST_F(LevelRun, ARevivalFromTheLosePanelCanPauseAndRestartAgain) {
  Fish().GainExp(3.f);
  for (int lives = Level().ExtraLife(); lives > 0; --lives) {
    Die();
    driver.Wait(5.f);
  }
  Play(R"(until tappable UILose/ReviveVideo
tap UILose/ReviveVideo
until tappable HouseAd/Continue
tap HouseAd/Continue
wait 4)");
  EXPECT_EQ(Level().ExtraLife(), 1);
  EXPECT_GT(Fish().Exp(), 0.f);  // a revival keeps what the fish had eaten
  Play(R"(wait 3
tap Pause
tap UiPause/Restart
wait 4
until tappable Pause)");
  EXPECT_EQ(Fish().Exp(), 0.f);
  EXPECT_TRUE(Fish().isActived);
}

TEST_F(LevelRun, ARestartStartsTheAttemptAfresh) {
  Fish().GainExp(Fish().expLevelUp.front());
  driver.Wait(1.f);
  ASSERT_EQ(Fish().Level(), 4);
  Level().report.AddGoldReport(5);
  Level().report.SetTotalScore(300);
  Die();
  *LobbyView::MarkPlayAnimGold = 7;

  Play("wait 4\ntap Pause\ntap UiPause/Restart\nwait 4");
  EXPECT_EQ(Fish().Level(), 2);
  EXPECT_EQ(Fish().Exp(), 0.f);
  EXPECT_TRUE(Fish().isActived);
  EXPECT_EQ(Level().report.TotalScore(), 0);
  EXPECT_EQ(Level().report.totalGold, 0);
  EXPECT_EQ(*LobbyView::MarkPlayAnimGold, 0);
  EXPECT_EQ(Level().ExtraLife(), 1 + Database::Ins()->remoteAdConfig.triggerExtraLife.extraLifeBonus);
}

TEST_F(LevelRun, AFishCaughtWhileARestartIsPreparedWaitsForTheRestart) {
  std::vector<bool> results;
  GameEvent::OnShowResult->Add(Owner::Application(), [&results](bool isWin) { results.push_back(isWin); });
  const int loseStreak = UserSaveData::Ins()->ads.loseStreak;
  Play("tap Pause\ntap UiPause/Restart\nwait 0.5");
  Level().SetExtraLife(1);  // its last life, as the level empties
  Die();
  driver.Wait(1.2f);
  EXPECT_FALSE(Level().uiInGame->loseObj->IsActive());

  Play("wait 4\ntap Pause");  // the restarted attempt can be paused
  EXPECT_TRUE(Level().uiInGame->pauseObj->IsActive());
  EXPECT_TRUE(Fish().isActived);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_EQ(UserSaveData::Ins()->ads.loseStreak, loseStreak);
  EXPECT_EQ(Level().ExtraLife(), 1 + Database::Ins()->remoteAdConfig.triggerExtraLife.extraLifeBonus);
}

TEST_F(LevelRun, AFishLostJustBeforeARestartComesBackOnlyWithIt) {
  Die();
  Play("wait 0.3\ntap Pause\ntap UiPause/Restart\nwait 1.5");  // past its own second
  EXPECT_FALSE(Fish().GetObject().IsActive());
  Play("wait 1\nuntil tappable Pause");
  EXPECT_TRUE(Fish().GetObject().IsActive());
  EXPECT_GT(Fish().GetObject().Position().y, Level().mapConfig->RebirthPosition().y);  // falling in
  driver.Wait(3.f);
  EXPECT_TRUE(Fish().isActived);
}

TEST_F(LevelRun, ARestartAskedAgainWhileItIsPreparedRunsOnce) {
  Play("tap Pause\ntap UiPause/Restart\nwait 0.5");
  int comebacks = 0;
  GameEvent::OnShowUIYummy->Add(Owner::Application(), [&comebacks](Ref<MainCharacter>) { ++comebacks; });
  Play("tap Pause\ntap UiPause/Restart\nwait 5");
  EXPECT_EQ(comebacks, 1);
  EXPECT_TRUE(Fish().isActived);
}

TEST_F(LevelRun, AGoalReachedWhileARestartIsPreparedWinsTheLevel) {
  std::vector<bool> results;
  GameEvent::OnShowResult->Add(Owner::Application(), [&results](bool isWin) { results.push_back(isWin); });
  Play("tap Pause\ntap UiPause/Restart\nwait 0.5");
  while (!Fish().IsFullGrown()) Fish().LevelUp();  // the last bites, as the level empties
  Play("wait 5");
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(UserSaveData::Ins()->curLevel, 2);
  EXPECT_TRUE(Fish().IsFullGrown());  // the restart did not start a new attempt under the win panel
  Play("tap UIWin/Collect");
}

TEST_F(LevelRun, ALevelIsWonOnce) {
  int results = 0;
  GameEvent::OnShowResult->Add(Level(), [&](bool isWin) { results += isWin ? 1 : 100; });
  GameEvent::OnLevelEnd();
  GameEvent::OnLevelEnd();  // a time-out and a last bite, say
  Die();                    // and a late bite costs nothing
  driver.Wait(2.f);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(UserSaveData::Ins()->curLevel, 2);
  Play("until UIWin");
}

TEST_F(LevelRun, ASpeedBoostWaitsWithItsCountdownWhileTheLevelIsPaused) {
  GameEvent::OnBoosterSpeed(2.f, 5.f);
  Play("wait 1\ntap Pause\nwait 10\ntap UiPause/Resume\nwait 0.2\nexpect SpeedTimer/Label 4s");
  EXPECT_TRUE(Fish().BoostSpeedActive()) << "the pause used up the boost that the timer still shows";
  Play("wait 4");
  EXPECT_FALSE(Fish().BoostSpeedActive());
}

/// Counts the effects that would be heard, by the names of their files.
class HeardEffects final : public engine::AudioOutput {
 public:
  void PlayOnce(const engine::AudioClip& clip) override { ++counts[std::filesystem::path(clip.Path()).stem()]; }

  std::map<std::string, int> counts;
};

TEST_F(LevelRun, EachMomentOfThePlayersFishIsHeardOnce) {
  const auto loseGuardian = [] {
    auto& guardian = Object::Create("Guardian", {}, [](Object& root) { root.AddChild("Model"); }).Add<ShieldFish>();
    guardian.model = guardian.GetObject().FindChild("Model");
    guardian.SetUp(Fish());
    Fish().SetShield(Fish().Shield() - 1);
  };
  const auto leapAndFallBack = [this] {
    Fish().rigid->SetPosition(Vec2(0.f, Level().mapConfig->waterPoint->Position().y + 0.05f));
    Fish().ActiveJump();
    driver.WaitUntil("a landing", [] { return !Fish().IsState(FishStateType::Jump); }, 5.f);
  };
  const std::vector<std::pair<std::string, std::function<void()>>> moments{
      {"whoosh", [] { Fish().ActiveDash(); }},
      {"suck", [] { Fish().ActiveSuck(); }},
      {"grow_up", [] { Fish().LevelUp(); }},
      {"stun", [] { Fish().AddBuff(BuffDefine::Stun, 0.f, 0.5f); }},
      {"poisoned_text", [] { Fish().AddBuff(BuffDefine::Confuse, 0.f, 0.5f, FishCollideWith::CollideWithData{}); }},
      {"fish_shield_eaten", loseGuardian},
      {"water_jump", leapAndFallBack}};
  driver.Wait(2.f);  // past the safety of the landing
  for (const auto& [sound, moment] : moments) {
    SCOPED_TRACE(sound);
    auto heard = std::make_unique<HeardEffects>();
    const std::map<std::string, int>& counts = heard->counts;
    engine::AudioOutput::Install(std::move(heard));
    moment();
    driver.Frame();
    EXPECT_EQ(counts.contains(sound) ? counts.at(sound) : 0, 1);
    driver.Wait(3.f);  // until it is over
  }
}

/// A won level, left in one of these ways: its gold is in the save once, with the level counted once.
class WonLevelLeft : public LevelRun, public WithParamInterface<const char*> {};

TEST_P(WonLevelLeft, KeepsItsGoldOnce) {
  const int gold = UserSaveData::Ins()->currency.GetValueCurrency(CurrencyDefine::GOLD);
  Level().report.AddGoldReport(5);
  const int levelGold = Level().report.totalGold;
  ASSERT_GT(levelGold, 0);
  GameEvent::OnLevelEnd();
  Play(GetParam());
  Play("until scene Lobby\nexpect /curLevel 2\nexpect /currency/currencies/0/value " +
       std::to_string(gold + levelGold));
}

INSTANTIATE_TEST_SUITE_P(Orderings, WonLevelLeft,
                         Values("wait 0.5\nrestart",  // in the second before the panel
                                "wait 0.5\nfocus off\nfocus on\nuntil UIWin\nwait 3\nrestart",  // away and back in it
                                "until UIWin\nwait 3\nfocus off\nrestart"));                    // from the panel

TEST_F(LevelRun, ABonusBelowNoneFromTheServerStillGivesOneLife) {
  int& bonus = Database::Ins()->remoteAdConfig.triggerExtraLife.extraLifeBonus;
  const int served = bonus;
  for (const auto& [given, lives] : {std::pair{-3, 1}, {0, 1}, {2, 3}}) {
    bonus = given;
    Play("tap Pause\ntap UiPause/Restart\nwait 4\nuntil tappable Pause");
    EXPECT_EQ(Level().ExtraLife(), lives) << given;
    EXPECT_EQ(Level().uiInGame->extraLifeTxt->GetText(), "x" + std::to_string(lives)) << given;
  }
  bonus = served;
}

/// A booster tapped when it has nothing to work on: while the fish is gone, or on an attempt that a restart is ending.
/// It stays in the bag, and works once play goes on.
class ABoosterThatWouldBeThrownAway : public LevelRun, public WithParamInterface<bool> {};

TEST_P(ABoosterThatWouldBeThrownAway, StaysInTheBag) {
  UserInventory& bag = UserSaveData::Ins()->inventory;
  bag.AddBooster(BoosterDefine::Extra_Life, 2);
  Level().uiInGame->ingameBoosters.front()->SetUp(BoosterDefine::Extra_Life);
  const int fullLives = Level().ExtraLife();
  const bool isRestart = GetParam();
  if (isRestart) {
    Play("tap Pause\ntap UiPause/Restart\nwait 0.3");
  } else {
    Die();
  }
  Play("tap Booster1\nwait 4\nuntil tappable Pause");
  EXPECT_EQ(bag.AmountBooster(BoosterDefine::Extra_Life), 2);
  const int lives = Level().ExtraLife();
  EXPECT_EQ(lives, isRestart ? fullLives : fullLives - 1);

  Play("tap Booster1");
  EXPECT_EQ(bag.AmountBooster(BoosterDefine::Extra_Life), 1);
  EXPECT_EQ(Level().ExtraLife(), lives + 1);
}

INSTANTIATE_TEST_SUITE_P(Tapped, ABoosterThatWouldBeThrownAway, Values(false, true),
                         [](const TestParamInfo<bool>& info) {
                           return info.param ? "InARestart" : "WhileTheFishIsGone";
                         });

/// A save past the tutorial and today's gift at `level`, up to the lobby.
std::string AtLevelInTheLobby(int level) {
  return "set /tutorialStep 99\nset /curLevel " + std::to_string(level) + R"(
set /userDailyReward/markCanShowTutDailyReward 2
set /userDailyReward/isFirstTimeGetDailyReward false
set /userDailyReward/startDayDailyReward 1780272000
set /userDailyReward/loginTime 1780272000
set /userDailyReward/dailyRewards/- {"day":1,"isOpen":true,"isClaimed":true,"isMissed":false}
until scene Lobby)";
}

/// From the lobby into the level, past its tip, its offers, its banner and the fall.
constexpr const char* kIntoTheLevel = R"(tap Play
until tappable TutorialInfoDialog/Continue
tap TutorialInfoDialog/Continue
until tappable PreBooster/Play
tap PreBooster/Play
until tappable Pause
wait 6)";

/// A timed level in play, past its banner and the fall: one that is won when its clock runs out (5), and one that is
/// lost (15); and the seconds left on its clock.
class TimedLevelRun : public GameTest, public WithParamInterface<std::tuple<int, int>> {
 protected:
  TimedLevelRun() {
    Play(AtLevelInTheLobby(std::get<0>(GetParam())));
    Play(kIntoTheLevel);
  }

  static GameController& Level() { return *GameController::Ins(); }
  static UICountdown& Timer() { return *Level().uiInGame->timeCd; }
};

TEST_P(TimedLevelRun, AFishLostAsTheClockRunsOutComesBackOnlyThroughTheRevive) {
  ASSERT_TRUE(Level().IsTimed());
  ASSERT_GT(Level().ExtraLife(), 1);
  // A life is left, and the fish would be back in a second and a fall: the clock runs out in the wait, or in the fall.
  Timer().UpdateCountdown(std::get<1>(GetParam()), /*isAdditive=*/false, /*isSeconds=*/false);
  Level().MainChar()->SetHp(0);
  driver.Wait(4.f);

  ASSERT_TRUE(*UIIngame::isEnd);
  EXPECT_FALSE(Level().MainChar()->isActived);
  EXPECT_FALSE(Level().MainChar()->GetObject().IsActive());
  EXPECT_FALSE(Level().uiInGame->controlObj->GetObject().IsActive());
  if (Level().Mode() == GameMode::Time) return;

  Play(R"(until tappable UILose/ReviveVideo
tap UILose/ReviveVideo
until tappable HouseAd/Continue
tap HouseAd/Continue
wait 4)");
  EXPECT_TRUE(Level().MainChar()->isActived);
  EXPECT_FALSE(*UIIngame::isEnd);
  EXPECT_THAT(Timer().TotalTime(), AllOf(Gt(25), Le(30)));
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, TimedLevelRun, Combine(Values(5, 15), Values(1, 2)));

/// The time-attack level, on its own map where the mermaid swims before the win, or on one without her; and what
/// passes before a bite in progress ends: a tenth of a second, or a frame of a device that hitches for three.
class TimeAttackRun : public GameTest, public WithParamInterface<std::tuple<const char*, bool>> {
 protected:
  static constexpr int kLevel = 15;

  TimeAttackRun() {
    Play(AtLevelInTheLobby(kLevel));
    for (LevelRemoteConfigData& entry : Database::Ins()->levelRemote->levelConfig) {
      if (entry.level == kLevel) entry.mapConfig = std::get<0>(GetParam());
    }
    Play(kIntoTheLevel);
  }
};

TEST_P(TimeAttackRun, TheLastBiteEndingJustAfterTheClockWinsTheLevelAlone) {
  GameController& level = *GameController::Ins();
  MainCharacter& fish = *level.MainChar();
  ASSERT_EQ(level.Mode(), GameMode::TimeAttack);
  std::vector<bool> results;
  GameEvent::OnShowResult->Add(Owner::Application(), [&results](bool isWin) { results.push_back(isWin); });
  const platform::Analytics& analytics = platform::Services::Get().analytics;
  const int failed = analytics.Count("level_fail");

  // A bite has begun on the prey that takes the fish to its last stage; the clock runs out before the bite ends.
  while (fish.Stage() + 1 < std::ssize(fish.expLevelUp)) fish.LevelUp();
  level.uiInGame->timeCd->UpdateCountdown(1, /*isAdditive=*/false, /*isSeconds=*/false);
  driver.WaitUntil("the clock to run out", [&results] { return !results.empty(); });
  std::get<1>(GetParam()) ? driver.Frame(3.f) : Play("wait 0.1");
  fish.LevelUp();

  Play("until tappable UIWin/Collect\nwait 2");
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_EQ(analytics.Count("level_fail"), failed) << "a lost level's panel, before the won one";
  EXPECT_FALSE(level.uiInGame->loseObj->IsActive());
  EXPECT_EQ(UserSaveData::Ins()->curLevel, kLevel + 1);
  EXPECT_EQ(UserSaveData::Ins()->ads.loseStreak, 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, TimeAttackRun, Combine(Values("coral_2", "coral_1"), Bool()),
                         [](const TestParamInfo<std::tuple<const char*, bool>>& info) {
                           return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "AfterAHitch" : "");
                         });

/// A level entered after two losses in a row, with the food saver's video watched: the fish starts at the best stage
/// of the streak with a share of that stage's experience.
class FoodSaverStart : public GameTest, public WithParamInterface<std::tuple<int, float>> {};

TEST_P(FoodSaverStart, GivesBackTheBestAttemptAsItStood) {
  const auto [stage, share] = GetParam();
  Play(AtLevelInTheLobby(32));
  const std::vector<float>& thresholds = Database::Ins()->GetCurrentLevelData()->mainCharacter.expLevelUp;
  ASSERT_LT(stage, std::ssize(thresholds));
  const float best = share * thresholds[static_cast<std::size_t>(stage)];
  UserAds& ads = UserSaveData::Ins()->ads;
  ads.loseStreak = 2;
  ads.loseStreakBestLv = stage;
  ads.loseStreakBestExp = best;
  Play(R"(tap Play
until tappable PreBooster/Play
tap PreBooster/Play
until tappable LoseStreakDialog/Watch
tap LoseStreakDialog/Watch
until tappable HouseAd/Continue
tap HouseAd/Continue
until tappable Pause
wait 6)");

  const MainCharacter& fish = *GameController::Ins()->MainChar();
  EXPECT_EQ(fish.Stage(), stage);
  EXPECT_FLOAT_EQ(fish.Exp(), best);
  EXPECT_EQ(UserSaveData::Ins()->curLevel, 32) << "won as the fish landed";
}

// The last stage's case was won at once when the experience came back doubled.
INSTANTIATE_TEST_SUITE_P(Streaks, FoodSaverStart, Values(std::tuple(1, 0.1f), std::tuple(2, 0.6f)));

/// A level with the dash and the suck, in play.
class SkillRun : public GameTest {
 protected:
  SkillRun() { Play(AtLevelInTheLobby(7) + "\nswim 1"); }

  static GameController& Level() { return *GameController::Ins(); }
  static MainCharacter& Fish() { return *Level().MainChar(); }
};

TEST_F(SkillRun, ASkillTappedWhileTheFishIsGoneIsNotSpent) {
  ASSERT_GT(Level().ExtraLife(), 1);
  Fish().SetHp(0);
  Play("wait 0.5\ntap Suck\ntap Dash");  // the controls stay on while it waits to come back
  EXPECT_FALSE(Fish().isSuck);
  EXPECT_FALSE(Fish().fov->GetObject().IsActive());  // no cone to swallow what it meets as it falls in
  EXPECT_TRUE(Level().uiInGame->suckCd->btnActive->IsInteractable());
  EXPECT_TRUE(Level().uiInGame->speedDashCd->btnActive->IsInteractable());

  Play("wait 4\ntap Suck");  // back in the water, the skill is there at once
  EXPECT_TRUE(Fish().isSuck);
}

/// A suck from the server that would never close, or would pull nothing in: the cone would stay open for the rest of
/// the life, swallowing all that it met, and the fish could not turn round; or it would hold what it caught still.
TEST_F(SkillRun, ASuckFromTheServerThatNeverEndsOrPullsIsRefused) {
  const SkillConfigData packaged = *Database::skillConfig()->SuckConfig();
  for (const char* served : {R"("duration": 0)", R"("duration": -2)", R"("valueBoost": 0)", R"("valueBoost": -5)"}) {
    FirebaseRemoteHandle::UpdateSuccess(
        {{"SkillFishConfig", fmt::format(R"({{"skillConfig": [{{"skillType": 1, {}}}]}})", served)}});
    const SkillConfigData& suck = *Database::skillConfig()->SuckConfig();
    EXPECT_EQ(std::pair(suck.duration, suck.valueBoost), std::pair(packaged.duration, packaged.valueBoost)) << served;

    Play("until tappable Suck\ntap Suck");
    ASSERT_TRUE(Fish().isSuck);
    driver.Wait(packaged.duration + 0.5f);
    EXPECT_FALSE(Fish().isSuck) << served;
    EXPECT_FALSE(Fish().fov->GetObject().IsActive()) << served;
  }
}

/// A lost fish on its way back in, above the water: after its comeback, or after a revive from the lose panel. The
/// dash button would make it leap as it falls, and a guardian would be dropped as it lands.
class AButtonTappedAsALostFishFallsIn : public SkillRun, public WithParamInterface<bool> {};

TEST_P(AButtonTappedAsALostFishFallsIn, WaitsForItToLand) {
  UserInventory& bag = UserSaveData::Ins()->inventory;
  const int held = bag.AddBooster(BoosterDefine::Shield_Fish, 2);
  Level().uiInGame->ingameBoosters.front()->SetUp(BoosterDefine::Shield_Fish);
  const bool isRevive = GetParam();
  if (isRevive) Level().SetExtraLife(1);
  Fish().SetHp(0);
  Play(isRevive ? "until tappable UILose/ReviveVideo\ntap UILose/ReviveVideo\nuntil tappable HouseAd/Continue\n"
                  "tap HouseAd/Continue\nwait 0.3"
                : "wait 1.2");
  ASSERT_FALSE(Fish().isActived);
  ASSERT_TRUE(Fish().GetObject().IsActive());
  Play("tap Dash\ntap Booster1\nwait 4");  // then back in the water
  ASSERT_TRUE(Fish().isActived);
  EXPECT_EQ(bag.AmountBooster(BoosterDefine::Shield_Fish), held);
  const float depth = Fish().GetObject().Position2D().y;
  Play("wait 2");
  EXPECT_FLOAT_EQ(Fish().GetObject().Position2D().y, depth);  // it does not sink, left alone

  Play("tap Booster1");
  EXPECT_EQ(bag.AmountBooster(BoosterDefine::Shield_Fish), held - 1);
  EXPECT_EQ(Fish().Shield(), 1);
}

INSTANTIATE_TEST_SUITE_P(FallingBackIn, AButtonTappedAsALostFishFallsIn, Values(false, true),
                         [](const TestParamInfo<bool>& info) {
                           return info.param ? "AfterARevive" : "AfterItsComeback";
                         });

/// A Time level laid on a mermaid map, as a level file may lay it: when its clock runs out the level is won, and the
/// mermaid swims across before the result.
class MermaidTimeLevelRun : public GameTest {
 protected:
  static constexpr int kLevel = 5;

  MermaidTimeLevelRun() {
    Play(AtLevelInTheLobby(kLevel));
    for (LevelRemoteConfigData& entry : Database::Ins()->levelRemote->levelConfig) {
      if (entry.level == kLevel) entry.mapConfig = "lagoon_3";
    }
    Play(kIntoTheLevel);
  }

  static GameController& Level() { return *GameController::Ins(); }
  static MainCharacter& Fish() { return *Level().MainChar(); }
};

TEST_F(MermaidTimeLevelRun, AFishLostWhileTheMermaidSwimsAfterTheClockCostsNothing) {
  ASSERT_EQ(Level().Mode(), GameMode::Time);
  ASSERT_TRUE(Scene::Find<MermaidTrigger>());
  int completed = 0;
  std::vector<bool> results;
  GameEvent::OnLevelComplete->Add(Owner::Application(), [&completed] { ++completed; });
  GameEvent::OnShowResult->Add(Owner::Application(), [&results](bool isWin) { results.push_back(isWin); });

  // Lost with one life left as the clock runs out: it comes back while she swims, and is lost again.
  Level().SetExtraLife(2);
  Level().uiInGame->timeCd->UpdateCountdown(1, /*isAdditive=*/false, /*isSeconds=*/false);
  Fish().SetHp(0);
  driver.WaitUntil("the clock to run out", [&completed] { return completed > 0; });
  driver.WaitUntil("the fish to come back", [] { return Fish().isActived; });
  ASSERT_TRUE(results.empty());
  Fish().SetHp(0);

  Play("until UIWin");
  EXPECT_EQ(Level().ExtraLife(), 1);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(UserSaveData::Ins()->curLevel, kLevel + 1);
}

TEST_F(MermaidTimeLevelRun, AFishGrownWhileSheSwimsAfterTheClockLetsHerSwimOnce) {
  const platform::Analytics& analytics = platform::Services::Get().analytics;
  int completed = 0;
  GameEvent::OnLevelComplete->Add(Owner::Application(), [&completed] { ++completed; });
  Level().uiInGame->timeCd->UpdateCountdown(1, /*isAdditive=*/false, /*isSeconds=*/false);
  driver.WaitUntil("the clock to run out", [&completed] { return completed > 0; });
  Play("wait 2.5");  // she is on her way
  ASSERT_EQ(analytics.Count("mermaid_appear"), 1);

  // The fish eats on while she swims, up to its last stage.
  while (!Fish().IsFullGrown()) Fish().LevelUp();
  Play("until UIWin\nwait 1");
  EXPECT_EQ(analytics.Count("mermaid_appear"), 1) << "she set out again, throwing her starfish anew";
  EXPECT_EQ(UserSaveData::Ins()->curLevel, kLevel + 1);
}

/// The seventh level is on a mermaid map.
class MermaidLevelRun : public GameTest {
 protected:
  MermaidLevelRun() { Play(AtLevelInTheLobby(7) + "\nswim 1"); }

  static int StarfishInTheWater() {
    return static_cast<int>(std::ranges::count_if(Scene::FindAll<BoosterMermaidController>(),
                                                  [](const auto& each) { return each->GetObject().IsActive(); }));
  }
};

TEST_F(MermaidLevelRun, HerStarfishLeaveWithHerWhenTheLevelIsRestarted) {
  ASSERT_TRUE(Scene::Find<MermaidTrigger>());
  MainCharacter& fish = *GameController::Ins()->MainChar();
  while (!fish.IsFullGrown()) fish.LevelUp();
  driver.WaitUntil("a starfish", [] { return StarfishInTheWater() > 0; });
  const int collected = UserSaveData::Ins()->userInfo.starfishCollected;
  Play("tap Pause\ntap UiPause/Restart\nwait 4\nuntil tappable Pause");
  EXPECT_EQ(StarfishInTheWater(), 0);  // none is left for the new attempt to eat
  EXPECT_EQ(UserSaveData::Ins()->userInfo.starfishCollected, collected);
}

}  // namespace
}  // namespace game
