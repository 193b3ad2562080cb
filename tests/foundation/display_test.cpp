/*
 * Checks how cameras are sized to the screen, how a canvas finds its camera and what the frame
 * rate label shows. The tests change the simulated screen, run frames so that the components
 * notice, and read the results from the camera, canvas or label.
 */
#include "engine/core/screen.h"
#include "foundation/display/auto_find_camera.h"
#include "foundation/display/camera_scaler.h"
#include "foundation/display/fps_display.h"
#include "foundation/ext/log_ext.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Camera, engine::Screen;
using DisplayTest = EngineTest;

TEST_F(DisplayTest, TheCameraFollowsChangesOfWidthWithinItsLimits) {
  Object& object = Object::Create("Camera");
  const auto& camera = object.Add<Camera>();
  object.Add<CameraScaler>();
  // The order matters, as a size is worked out only when the width changes. The second screen has
  // the width of the first and keeps its 7.8, though its shape would call for more. 900 x 1680
  // gives 7.8 * (1080 / 1920) / (900 / 1680) = 8.19; the third and the last screen meet the limits
  // of 8.5 and 7.8.
  const std::pair<Vec2, float> steps[] = {
      {{1080, 1920}, 7.8f}, {{1080, 2340}, 7.8f}, {{1000, 2340}, 8.5f}, {{900, 1680}, 8.19f}, {{1536, 2048}, 7.8f}};
  for (const auto& [screen, size] : steps) {
    Screen::SetSize(screen);
    RunFrames(1);
    EXPECT_NEAR(camera.orthographicSize, size, 1e-3f) << screen.x << " x " << screen.y;
  }
}

TEST_F(DisplayTest, AForcedSizeIsSetOnceOnTheVirtualCamera) {
  Screen::SetSize({1080, 2340});
  const Object& object = Object::Create("Shot", {}, [](Object& root) {
    root.Add<engine::VirtualCamera>();
    root.Add<CameraScaler>().forceUpdate = true;
  });
  // No frame has run since the object was made, so the 8.5 was set during its creation. This
  // screen would give 7.8 if the size were worked out again.
  Screen::SetSize({540, 960});
  RunFrames(1);
  EXPECT_EQ(object.Get<engine::VirtualCamera>()->orthographicSize, 8.5f);
}

TEST_F(DisplayTest, ACanvasKeepsToTheFirstCameraThatItFinds) {
  Object& object = Object::Create("Canvas");
  const auto& canvas = object.Add<ui::Canvas>();
  object.Add<AutoFindCamera>("Named");
  Object& other = Object::Create("Other", {}, [](Object& root) { root.Add<Camera>(); });
  RunFrames(1);
  const Ref<Camera> named = Object::Create("Named").Add<Camera>();
  RunFrames(1);
  // As long as the other camera exists the canvas gets none, even with the named one present. Once
  // it is destroyed, the named one is taken.
  EXPECT_FALSE(canvas.worldCamera);
  other.Destroy();
  RunFrames(2);
  EXPECT_EQ(canvas.worldCamera, named);
}

TEST_F(DisplayTest, TheFrameRateShowsOnlyWhileLoggingIsOn) {
  LogExt::ShowFPS({});
  EXPECT_FALSE(Scene::Find<FPSDisplay>());
  LogExt::isLog = true;
  LogExt::ShowFPS({});
  // Set after the label was made, so the label has to read the screen while it runs rather than
  // once at the start.
  Screen::SetSize({1080, 1920});
  Screen::SetDpi(96);
  RunSeconds(2);
  const auto label = Scene::FindByName("FPS")->GetInChildren<ui::Text>();
  EXPECT_EQ(label->GetText(), "\n\n16.7 ms 60 fps\nSize (1080, 1920)|DPI:96");
  EXPECT_EQ(label->Style().size, 27);
}

}  // namespace
}  // namespace game
