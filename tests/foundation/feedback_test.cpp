/*
 * Checks that toggles vibrate and that effects play where their trigger puts them. Vibrations are
 * read from the requests that the headless shell records, and effects by looking for playing
 * particle systems under a root. Each test starts from the game's test driver with the first scene
 * skipped.
 */
#include "data/save/user_save_data.h"
#include "engine/render/particle_system.h"
#include "engine/ui/toggle.h"
#include "foundation/feedback/vfx_trigger.h"
#include "foundation/feedback/vibration_trigger.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::ParticleSystem;
using testing::ElementsAre;

class FeedbackTest : public GameTest {
 protected:
  FeedbackTest() { driver.SkipFirstScene(); }

  // Leaves out systems that aren't playing, so a pooled or stopped effect doesn't count. The order
  // is that in which the children are found, which is why the pool test compares without order.
  static std::vector<Vec3> PlayingEffects(const Object& root) {
    std::vector<Vec3> positions;
    for (const auto& effect : root.GetAllInChildren<ParticleSystem>()) {
      if (effect->IsPlaying()) positions.push_back(effect->GetObject().Position());
    }
    return positions;
  }
};

TEST_F(FeedbackTest, AToggleVibratesBothWaysWhileThePlayerAllowsIt) {
  Object& control = Object::Create("Switch");
  auto& toggle = control.Add<ui::Toggle>();
  VibrationTrigger::OnToggle(control, platform::HapticPreset::Selection);
  toggle.SetOn(true);
  toggle.SetOn(false);
  // Changed after the toggle was connected, so the setting has to be read at each change. The
  // third switch adds no request.
  UserSaveData::Ins()->isVirateOn = false;
  toggle.SetOn(true);
  EXPECT_THAT(dynamic_cast<platform::HeadlessShell&>(platform::Services::Get().shell).requests,
              ElementsAre("vibrate Selection", "vibrate Selection"));
}

TEST_F(FeedbackTest, AnEffectInPlaceIsMovedAndReplayed) {
  Object& root = Object::Create("Root");
  auto& trigger = root.Add<VfxTrigger>();
  // With neither a sample nor a template set, playing has to do nothing.
  trigger.PlayVfxTrigger();
  trigger.vfxSample = ParticleSystem::Attach(root, "splash", false).GetObject();
  trigger.SetUp({1, 2, 3});
  trigger.PlayVfxTrigger();
  // A single position shows that the sample itself was moved, not copied.
  EXPECT_THAT(PlayingEffects(root), ElementsAre(Vec3(1, 2, 3)));

  trigger.SetVFXPoint(root.AddChild("Point"));
  // The point is moved after it was handed over, so its position is read when the effect plays. It
  // takes precedence over the one from SetUp.
  trigger.vfxPoint->SetPosition(Vec3(4, 5, 6));
  trigger.PlayVfxTrigger();
  EXPECT_THAT(PlayingEffects(root), ElementsAre(Vec3(4, 5, 6)));
}

TEST_F(FeedbackTest, PooledEffectsPlaySideBySideAtDepthZero) {
  Object& root = Object::Create("Pool");
  root.Add<PoolSystemNoSingleton>();
  auto& trigger = root.Add<VfxTrigger>();
  trigger.vfxTemplate = ParticleSystem::TemplateOf("splash");
  for (const float x : {1.f, 2.f}) {
    // The depth of 9 is there to be dropped: pooled effects are placed at z = 0 but keep their x
    // and y.
    trigger.SetUp({x, 0, 9});
    trigger.PlayPoolVfxTrigger();
  }
  // No frame runs between the two plays, so the second can't reuse the first effect and the pool
  // has to supply another.
  EXPECT_THAT(PlayingEffects(root), testing::UnorderedElementsAre(Vec3(1, 0, 0), Vec3(2, 0, 0)));
}

}  // namespace
}  // namespace game
