/*
 * Assembles the first scene in code, giving each manager an object of its own under the scene. The
 * order of the calls matters: the profile controller goes in before anything that may log, and the
 * ads manager before the debug console, whose test commands are bound to it. The view manager
 * follows the sound, ad and dialog managers, because it opens the splash screen, which starts from
 * a scene that already has them.
 */
#include "engine/render/camera.h"
#include "foundation/internet_checker.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/test_sound.h"
#include "foundation/view/dialog_manager.h"
#include "foundation/view/view_manager.h"
#include "lobby/templates/topbar_template.h"
#include "meta/developer/debug_console_handler.h"
#include "platform/ui/debug_console.h"
#include "startup/ads/ads_manager.h"
#include "startup/profile/profile_controller.h"
#include "startup/templates/builders.h"

namespace game {
namespace {

void BuildDebugConsole(Object& root, AdsManager& ads) {
  auto& console = platform::DebugConsole::Build(root.AddChild("DebugConsole"));
  root.Add<DebugConsoleHandler>().debugConsole = console.GetObject();
  console.AddCommand("Video", {ads, &AdsManager::TestAds});
  console.AddCommand("Interstitial", {ads, &AdsManager::TestInterAds});
  console.AddCommand("Networks", {ads, &AdsManager::ShowMediationDebugger});
  // Plays the lobby's track; from then on Q switches the music on and off.
  console.AddCommand("Music test", {console, [&root] {
                                      // Tapping the command again finds the component already
                                      // there, so no second one is added to the same object.
                                      if (!root.Get<TestSound>()) root.Add<TestSound>();
                                    }});
  // Tapped, it reads how much memory the game uses.
  console.AddReadout("Get Ram", "RAM", {console, [] { DialogManager::Ins()->GetUsedRAM(); }});
}

}  // namespace

void BuildFirstScene(Object& scene) {
  scene.AddChild("ProfileController").Add<ProfileController>();  // first: it decides whether the rest may log
  scene.AddChild("Camera").Add<engine::Camera>();
  scene.AddChild("FirstCanvas", BuildFirstCanvas);
  scene.AddChild("SoundController").Add<SoundController>();
  // Kept as a reference because the console's commands below call straight into this manager.
  AdsManager& ads = *scene.AddChild("AdsManager", BuildAdsManager).Get<AdsManager>();
  BuildDebugConsole(scene.AddChild("DebugConsoleHandler"), ads);
  Object& dialogs = scene.AddChild("DialogManager");
  dialogs.Add<DialogManager>();
  dialogs.Add<InternetChecker>();
  scene.AddChild("ViewManager").Add<ViewManager>();
  AddTopbar(scene);
}

}  // namespace game
