/*
 * Plays real levels to test the developer panel: the camera slider, eight-direction steering,
 * booster switches and light switches. The panel's tests start the game with a settings file that
 * selects the test profile, enter a level by script and then work the controls, through taps or
 * directly. A last test starts without that file and checks that the panel is absent and the
 * spawner's developer hooks do nothing.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/database.h"
#include "engine/core/enum_name.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/virtual_camera.h"
#include "level/camera/light_follow_target.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "meta/developer/dev_setting.h"
#include "population/boosters/booster_controller.h"
#include "population/boosters/booster_spawner.h"
#include "population/map/map_in_game_config.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using engine::Input;

// The folder is static, so it outlives the call and the game can read the file later. The
// temporary stream closes at the end of its statement, so the file is complete before its path is
// returned.
std::filesystem::path TestProfile() {
  static const test::TempFolder folder;
  const auto file = folder.Path() / "settings.json";
  std::ofstream(file) << R"({"profile": "DEV"})";
  return file;
}

int Pickups(BoosterDefine kind) {
  int count = 0;
  for (const auto& pickup : Scene::FindAll<BoosterController>()) {
    if (pickup->NameBooster() == engine::EnumName(kind)) ++count;
  }
  return count;
}

/// The third level, entered from the lobby.
class ThirdLevelTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // Returns once Dash can be tapped, which is when the fish has fallen in and play has begun.
  void EnterThirdLevel() {
    Play(
        "set /tutorialStep 99\nset /curLevel 3\nuntil scene Lobby\ntap Play\nuntil tappable PreBooster/Play\n"
        "tap PreBooster/Play\nuntil tappable Dash\n");
  }
};

/// The third level in the test profile, with the developer panel in its interface.
class DeveloperToolsTest : public ThirdLevelTest {
 protected:
  explicit DeveloperToolsTest(engine::Vec2 screen = {540.f, 960.f})
      : ThirdLevelTest({.settingsFile = TestProfile(), .screenSize = screen}) {}
  // The config is shared beyond one test, so the flag is cleared here even when a test fails
  // before switching it off.
  ~DeveloperToolsTest() override { Database::globalConfig()->use8Direction = false; }

  // A separate step from the constructor, because ASSERT_TRUE needs a function that returns void.
  // It must run before dev is used.
  void Enter() {
    EnterThirdLevel();
    dev = Scene::Find<DevSetting>();
    ASSERT_TRUE(dev);
  }
  DevBtnSetting& Switch(BoosterDefine kind) const {
    for (const auto& setting : Scene::FindAll<DevBtnSetting>()) {
      if (setting->boosterDefine == kind) return *setting;
    }
    throw std::runtime_error("no switch for the kind");
  }

  Ref<DevSetting> dev;
};

/// A taller phone than the level's reference shape, for which the level camera shows more of the water.
class TallScreenDeveloperToolsTest : public DeveloperToolsTest {
 protected:
  TallScreenDeveloperToolsTest() : DeveloperToolsTest({540.f, 1170.f}) {}
};

// The level's own size is read before the slider moves, as the range is centred on it: a size of
// 10.67 gives 8.67 at 0 and 12.67 at 1. The middle case comes last and leaves the camera at its
// own size.
void ExpectTheCameraSliderSpansTheLevelsOwnView(DevSetting& dev) {
  const float levelSize = dev.cam->orthographicSize;
  const struct {
    float value, size;
  } cases[] = {{0.f, levelSize - 2.f}, {1.f, levelSize + 2.f}, {0.5f, levelSize}};
  for (const auto& [value, size] : cases) {
    dev.camSizeSlider->SetValue(value);
    EXPECT_FLOAT_EQ(dev.cam->orthographicSize, size) << value;
    // The label shows at most two decimals, so the expected size is rounded the same way.
    EXPECT_EQ(dev.cameraValTxt->GetText(), fmt::format("{}", std::round(size * 100.f) / 100.f)) << value;
  }
}

TEST_F(DeveloperToolsTest, TheCameraSliderSpansTheLevelsOwnViewAndShowsTheSize) {
  Enter();
  ExpectTheCameraSliderSpansTheLevelsOwnView(*dev);
}

TEST_F(TallScreenDeveloperToolsTest, TheCameraSliderSpansTheViewFittedToTheScreen) {
  Enter();
  // Makes sure that the tall screen really changed the view; otherwise this test would only repeat
  // the one before. If the width is kept, 10.67 * 1170 / 960 gives about 13.
  ASSERT_GT(dev->cam->orthographicSize, 12.f);  // more than the reference shape's 10.67
  EXPECT_EQ(dev->cameraValTxt->GetText(), fmt::format("{}", std::round(dev->cam->orthographicSize * 100.f) / 100.f));
  ExpectTheCameraSliderSpansTheLevelsOwnView(*dev);
}

TEST_F(DeveloperToolsTest, EightDirectionsPointsTheFishsNoseWhereItSwimsAndOffLevelsItAgain) {
  Enter();
  Play("tap DevSetting/OpenDev\ntap EightDirections/Toggle\ntap DevSetting/Panel/Close");
  EXPECT_TRUE(Database::globalConfig()->use8Direction);
  const Ref<MainCharacter> fish = GameController::Ins()->MainChar();
  Object& body = fish->Rigid()->GetObject();
  // Where the picture's nose points in the world: it is drawn looking right, and mirrored while it looks left.
  const auto nose = [&body] { return engine::AngleOf(body.WorldMatrix().x); };
  // The stick's direction is the offset from the press at (150, 250): moving to (50, 350) is
  // (-100, 100), a heading of 135 degrees.
  const auto steer = [this](Vec2 to) {
    Input::PointerDown(0, {150.f, 250.f});
    driver.Frame();
    Input::PointerMove(0, to);
    driver.Wait(0.2f);
  };
  const auto release = [this](Vec2 at) {
    Input::PointerUp(0, at);
    driver.Frame();
  };
  const struct {
    Vec2 to;
    float heading;
    bool facingRight;
  } cases[] = {{{250.f, 350.f}, 45.f, true},
               {{250.f, 150.f}, -45.f, true},
               {{50.f, 350.f}, 135.f, false},
               {{50.f, 150.f}, -135.f, false},
               {{150.f, 350.f}, 90.f, false}};
  // The order matters: straight up has no left or right, so the last case keeps facing left from
  // the one before.
  for (const auto& [to, heading, facingRight] : cases) {
    steer(to);
    EXPECT_EQ(fish->facingRight, facingRight) << heading;
    // DeltaAngle compares around the circle, so -135 and 225 count as the same heading.
    EXPECT_NEAR(engine::DeltaAngle(nose(), heading), 0.f, 1.f) << heading;
    release(to);
    EXPECT_NEAR(engine::DeltaAngle(nose(), heading), 0.f, 1.f) << heading;  // held once the stick lets go
  }

  Play("tap DevSetting/OpenDev\ntap EightDirections/Toggle\ntap DevSetting/Panel/Close");
  EXPECT_FALSE(Database::globalConfig()->use8Direction);
  // Switching off levels the fish at once, before any new steering.
  EXPECT_EQ(body.LocalRotation(), 0.f);
  steer({250.f, 350.f});
  EXPECT_EQ(body.LocalRotation(), 0.f);
  EXPECT_NEAR(nose(), 0.f, 0.01f);
  release({250.f, 350.f});
}

TEST_F(DeveloperToolsTest, ABoosterSwitchForcesItsKindPausesItAndItsButtonAddsOneAtOnce) {
  Enter();
  Play("tap DevSetting/OpenDev");
  DevBtnSetting& stun = Switch(BoosterDefine::Stun);
  ASSERT_EQ(Pickups(BoosterDefine::Stun), 0);  // the level has none of its own
  EXPECT_FALSE(stun.btn->IsInteractable());

  stun.toggle->SetOn(true);
  EXPECT_TRUE(stun.btn->IsInteractable());
  driver.Wait(1.5f);
  const int forced = Pickups(BoosterDefine::Stun);
  EXPECT_GE(forced, 1);
  stun.btn->onClick();
  // No frame runs between the click and the count, so the pickup must appear within the click
  // itself.
  EXPECT_EQ(Pickups(BoosterDefine::Stun), forced + 1);

  stun.toggle->SetOn(false);
  EXPECT_FALSE(stun.btn->IsInteractable());
  const int paused = Pickups(BoosterDefine::Stun);
  // Called directly, since the button is disabled while the switch is off.
  stun.SpawnAgain();  // no more while it is off
  driver.Wait(5.f);
  // At most, not equal: pickups already in the water may go during the wait, but none may be
  // added.
  EXPECT_LE(Pickups(BoosterDefine::Stun), paused);

  stun.toggle->SetOn(true);
  driver.Wait(2.5f);
  EXPECT_GE(Pickups(BoosterDefine::Stun), 1);
}

TEST_F(DeveloperToolsTest, ABoosterSwitchedOnWhileTheFishFallsInSpawnsOnceThePlayBegins) {
  Play(
      "set /tutorialStep 99\nset /curLevel 3\nuntil scene Lobby\ntap Play\nuntil tappable PreBooster/Play\n"
      "tap PreBooster/Play\nwait 0.2\ntap DevSetting/OpenDev");
  ASSERT_FALSE(GameController::Ins()->MainChar()->isActived);  // still in the air
  // Switched on before play begins, the request has to last until the fish is active.
  Switch(BoosterDefine::Stun).toggle->SetOn(true);
  Play("until tappable Dash\nwait 1.5");
  EXPECT_GE(Pickups(BoosterDefine::Stun), 1);
}

TEST_F(DeveloperToolsTest, TheLightSwitchesOfADarkLevelTurnItLightAndDarkAgain) {
  Play(
      "set /tutorialStep 99\nset /curLevel 13\nuntil scene Lobby\nuntil tappable UnlockDailyGift/Continue\n"
      "tap UnlockDailyGift/Continue\nuntil tappable DailyRewardDialog/Close\ntap DailyRewardDialog/Close\ntap Play\n"
      "until tappable TutorialInfoDialog/Continue\ntap TutorialInfoDialog/Continue\nuntil tappable PreBooster/Play\n"
      "tap PreBooster/Play\nuntil tappable Dash\ntap DevSetting/OpenDev");
  const Ref<MapInGameConfig> map = MapInGameConfig::Instance();
  const Ref<Object> darkness = map->GetObject().FindChild("Darkness");
  ASSERT_TRUE(darkness && darkness->IsActive());
  for (const BoosterDefine kind : {BoosterDefine::Lightbulb, BoosterDefine::Lightbean}) {
    DevBtnSetting& light = Switch(kind);
    // Off and on again shows that darkness returns. Ending on leaves the level dark for the next
    // kind.
    for (const bool isOn : {true, false, true}) {
      light.toggle->SetOn(isOn);
      driver.Wait(0.5f);
      EXPECT_EQ(map->isDarkScene, isOn);
      EXPECT_EQ(darkness->IsActive(), isOn) << isOn;  // never dark without the fish's light
      EXPECT_EQ(map->mainLight->GetObject().IsActive(), isOn) << isOn;
    }
  }
}

using ReleaseProfileTest = ThirdLevelTest;

TEST_F(ReleaseProfileTest, ALevelHasNoDeveloperPanelAndItsSpawnerIgnoresTheDeveloperHooks) {
  EnterThirdLevel();
  EXPECT_FALSE(Scene::Find<DevSetting>(true));
  const Ref<BoosterSpawner> spawner = BoosterSpawner::Ins();
  ASSERT_TRUE(spawner);
  // Calls the hooks directly, as there is no panel to do it. The wait of 4 seconds is well beyond
  // the 1.5 that bring a pickup in the test profile.
  spawner->ActiveBooster(BoosterDefine::Stun, Template::Load("Boosters/stun"));
  spawner->SpawnNow(BoosterDefine::Stun);
  driver.Wait(4.f);
  EXPECT_EQ(Pickups(BoosterDefine::Stun), 0);
}

}  // namespace
}  // namespace game
