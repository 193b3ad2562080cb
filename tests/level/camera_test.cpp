/*
 * Checks what follows the player's view: camera shake, the slack of the shot, the box that watches
 * for new fish, the light around the fish and the parallax layers. The rig and light fixtures
 * build their objects by hand, wire them and run one frame, after which the cases raise game
 * events or change the shot and read the result. Shake and light pickups arrive through shared
 * GameEvent signals, so a newer receiver displaces an older one. The parallax cases run their own
 * App with fixed steps, because there the order of work within one frame matters.
 */
#include "engine/render/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "level/camera/camera_dead_zone.h"
#include "level/camera/camera_view_check.h"
#include "level/camera/light_follow_target.h"
#include "level/camera/parallax.h"
#include "level/camera/stress_receiver_2d.h"
#include "level/game_event.h"
#include "level_ui/ui_ingame.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The members below are initialised in the order of their declaration, before the constructor's
// body: the camera object comes first because the other three are components added to it. The
// end-of-level flag is static and outlives a test, so it is cleared both before and after each
// one.
class CameraRigTest : public EngineTest {
 protected:
  CameraRigTest() {
    shaker.cam = lens;
    deadZone.virtualCamera = lens;
    *UIIngame::isEnd = false;
    // Run after the wiring, so that the components have their lens in their first frame.
    RunFrames(1);
  }
  ~CameraRigTest() override { *UIIngame::isEnd = false; }

  Object& camera = Object::Create("FollowCamera");
  engine::VirtualCamera& lens = camera.Add<engine::VirtualCamera>();
  StressReceiver2D& shaker = camera.Add<StressReceiver2D>();
  CameraDeadZone& deadZone = camera.Add<CameraDeadZone>();
};

TEST_F(CameraRigTest, AShakeRunsItsTimeAndIgnoresRequestsMeanwhile) {
  GameEvent::OnShakeCamera();
  EXPECT_EQ(lens.shakeAmplitude, shaker.intensity);
  RunSeconds(shaker.shakeTimer * 0.5f);
  GameEvent::OnShakeCamera();
  // Now at 1.1 times the shake's length. Had the second request restarted the shake at 0.5, it
  // would go on until 1.5 and the amplitude would not be zero here.
  RunSeconds(shaker.shakeTimer * 0.6f);
  EXPECT_EQ(lens.shakeAmplitude, 0.f);
  GameEvent::OnShakeCamera();
  EXPECT_EQ(lens.shakeAmplitude, shaker.intensity);
}

TEST_F(CameraRigTest, TheEndOfTheLevelStopsAShakeAndRefusesNewOnes) {
  GameEvent::OnShakeCamera();
  *UIIngame::isEnd = true;
  // The running shake is stopped by a frame that sees the flag, not by setting the flag.
  RunFrames(1);
  EXPECT_EQ(lens.shakeAmplitude, 0.f);
  GameEvent::OnShakeCamera();
  EXPECT_EQ(lens.shakeAmplitude, 0.f);
}

TEST_F(CameraRigTest, AShakeWithoutTimeLeavesTheCameraStillAndLaterShakesWork) {
  // Neither a zero nor a negative time may leave the amplitude up, or the receiver busy and deaf
  // to the valid request after the loop.
  for (const float seconds : {0.f, -1.f}) {
    shaker.shakeTimer = seconds;
    GameEvent::OnShakeCamera();
    RunFrames(2);
    EXPECT_EQ(lens.shakeAmplitude, 0.f) << seconds;
  }
  shaker.shakeTimer = 0.4f;
  GameEvent::OnShakeCamera();
  EXPECT_EQ(lens.shakeAmplitude, shaker.intensity);
}

TEST_F(CameraRigTest, ANewerShakeReceiverTakesTheSignalFromTheOlder) {
  Object& other = Object::Create("OtherCamera");
  auto& otherLens = other.Add<engine::VirtualCamera>();
  other.Add<StressReceiver2D>().cam = otherLens;
  RunFrames(1);
  GameEvent::OnShakeCamera();
  EXPECT_EQ(lens.shakeAmplitude, 0.f);
  EXPECT_GT(otherLens.shakeAmplitude, 0.f);
}

TEST_F(CameraRigTest, TheSlackFollowsTheStageAndAStageWithoutAnEntryKeepsIt) {
  // The first two numbers of an entry are the dead and soft zone widths, the third is the stage.
  // Stage 0 applies at once; stage 1 has no entry and keeps 0.5; stage 2 brings 0.1 and 0.7.
  deadZone.SetUp({{0.05f, 0.5f, 0}, {0.1f, 0.7f, 2}});
  EXPECT_FLOAT_EQ(lens.deadZone.x, 0.05f);
  deadZone.ChangeDeadZone(1);
  EXPECT_FLOAT_EQ(lens.softZone.x, 0.5f);
  deadZone.ChangeDeadZone(2);
  EXPECT_FLOAT_EQ(lens.deadZone.x, 0.1f);
  EXPECT_FLOAT_EQ(lens.softZone.x, 0.7f);
}

TEST_F(CameraRigTest, TheBoxThatWatchesForNewFishIsTheViewOnceTheScreenHasFittedIt) {
  Object& mount = Object::Create("Main Camera");
  mount.Add<engine::Camera>().orthographicSize = 10.f;
  Object& watch = mount.AddChild("ViewCheck");
  auto& check = watch.Add<CameraViewCheck>();
  // The box starts at one by one, far from either view, so a match shows that the check has
  // resized it.
  check.boxCollider = watch.Add<Collider>().SetBox({1.f, 1.f});
  // The shot drives the main camera, at the size that the screen's shape gave it; a resize changes that.
  for (const float size : {8.f, 13.f}) {
    lens.orthographicSize = size;
    RunFrames(1);
    const Vec2 view = engine::Camera::Main()->View().Size();
    // Half the view's height is the lens's size, so 8 gives 16 and 13 gives 26, whatever the
    // camera's own starting value of 10. The box comparisons mean nothing unless this holds, hence
    // the assertion.
    ASSERT_FLOAT_EQ(view.y, 2.f * size);
    EXPECT_NEAR(check.boxCollider->Bounds().Width(), view.x, 1e-4f) << size;
    EXPECT_NEAR(check.boxCollider->Bounds().Height(), view.y, 1e-4f) << size;
  }
}

// The light is set up on the fish before its first frame; every case then starts from Stage_0.
class LightTest : public EngineTest {
 protected:
  LightTest() {
    light.Setup(fish);
    RunFrames(1);
  }

  Object& fish = Object::Create("Fish");
  LightFollowTarget& light = Object::Create("Light").Add<LightFollowTarget>();
  float Scale() const { return light.GetObject().LocalScale().x; }
};

TEST_F(LightTest, BeansWidenItAStageEachAndItShrinksBackAfterItsPause) {
  GameEvent::OnBoosterLightbean(5.f);
  RunSeconds(1);
  EXPECT_EQ(light.CurLevel(), LightFollowTarget::LevelLight::Stage_1);
  EXPECT_NEAR(Scale(), light.scalesLight[1], 0.01f);
  GameEvent::OnBoosterLightbean(5.f);
  // The second bean came at 1 s, so this is 3.4 s, before either bean's five seconds are over.
  RunSeconds(2.4f);
  EXPECT_EQ(light.CurLevel(), LightFollowTarget::LevelLight::Stage_2);
  EXPECT_NEAR(Scale(), light.scalesLight[2], 0.01f);
  // At 6.4 s the second bean's time, which ended at 6 s, is over too, and the light has had 0.4 s
  // to shrink back to scale 1.
  RunSeconds(3);
  EXPECT_EQ(light.CurLevel(), LightFollowTarget::LevelLight::Stage_0);
  EXPECT_NEAR(Scale(), 1.f, 0.01f);
}

TEST_F(LightTest, ASecondSetupStillTakesOneStageABean) {
  // If a second setup listened to the event once more, a single bean would widen the light by two
  // stages.
  light.Setup(fish);
  GameEvent::OnBoosterLightbean(5.f);
  EXPECT_EQ(light.CurLevel(), LightFollowTarget::LevelLight::Stage_1);
}

TEST_F(LightTest, ANewerLightTakesThePickupsFromTheOlder) {
  LightFollowTarget& newer = Object::Create("NewerLight").Add<LightFollowTarget>();
  newer.Setup(fish);
  GameEvent::OnBoosterLightbean(5.f);
  GameEvent::OnBoosterLightbulb(5.f);
  EXPECT_EQ(light.CurLevel(), LightFollowTarget::LevelLight::Stage_0);
  EXPECT_EQ(newer.CurLevel(), LightFollowTarget::LevelLight::Stage_3);
}

TEST_F(LightTest, ABulbOpensItFullyAndItFollowsTheFish) {
  GameEvent::OnBoosterLightbean(0.f);
  GameEvent::OnBoosterLightbulb(0.f);
  // A bean after the bulb must neither push the stage beyond the last one nor lower it. The zero
  // durations do not close the light again within the second that follows.
  GameEvent::OnBoosterLightbean(0.f);
  EXPECT_EQ(light.CurLevel(), LightFollowTarget::LevelLight::Stage_3);
  fish.SetPosition(Vec3(4.f, -2.f, 0.f));
  RunSeconds(1);
  EXPECT_NEAR(Scale(), light.scalesLight[3], 0.01f);
  EXPECT_EQ(light.GetObject().Position2D(), Vec2(4.f, -2.f));
}

TEST(ParallaxTest, LayersSlideByTheirShareOfTheCamerasMove) {
  engine::App app(engine::AppOptions{.seed = 1});
  Object& camera = Object::Create("Camera");
  auto& parallax = camera.Add<ParallaxCamera>();
  Object& background = Object::Create("Background");
  // A child without a layer component, which the background has to pass over when it gathers its
  // layers.
  background.AddChild("Plain");
  auto& far = background.AddChild("Far").Add<ParallaxLayer>();
  far.parallaxFactor = 0.5f;
  background.Add<ParallaxBackground>().parallaxCamera = parallax;
  // Lets the parallax take the camera's resting place first, so the next frame sees the whole move
  // of 2 and shifts the layer by 2 × 0.5 = 1.
  app.Frame(0.02f);
  camera.SetPosition(Vec3(2.f, 0.f, 0.f));
  app.Frame(0.02f);
  EXPECT_FLOAT_EQ(far.GetObject().LocalPosition().x, 1.f);
  EXPECT_EQ(far.GetObject().Name(), "Layer-1");
}

TEST(ParallaxTest, LayersMoveWithTheCameraInTheFrameThatItMoves) {
  engine::App app(engine::AppOptions{.seed = 1});
  Object& mount = Object::Create("MainCamera");
  mount.Add<engine::Camera>();
  auto& parallax = mount.Add<ParallaxCamera>();
  Object& fish = Object::Create("Fish");
  auto& lens = Object::Create("Shot").Add<engine::VirtualCamera>();
  lens.follow = fish;
  // With no zones and no damping the shot lands exactly on the fish each frame, so the camera's
  // position is known.
  lens.deadZone = lens.softZone = {};
  lens.dampingSeconds = 0.f;
  Object& background = Object::Create("Background");
  auto& far = background.AddChild("Far").Add<ParallaxLayer>();
  far.parallaxFactor = 0.5f;
  background.Add<ParallaxBackground>().parallaxCamera = parallax;
  app.Frame(0.02f);

  for (int frame = 1; frame <= 4; ++frame) {
    fish.SetPosition(Vec3(0.25f * static_cast<float>(frame), 0.f, 0.f));
    app.Frame(0.02f);
    ASSERT_FLOAT_EQ(mount.Position().x, 0.25f * static_cast<float>(frame));
    // The layer has to move after the shot has moved the camera. In the opposite order it would
    // lag by a frame: 0 instead of 0.125 in frame 1.
    EXPECT_FLOAT_EQ(far.GetObject().LocalPosition().x, 0.5f * mount.Position().x) << "frame " << frame;
  }
}

}  // namespace
}  // namespace game
