/*
 * Puts the whole level interface together under one object that carries the UIIngame hub. The hub
 * gets its controller and canvas first, then each part adds its objects and stores its references
 * there, where later parts find them. The order of calls is therefore both the drawing order and
 * an order of dependencies.
 */
#include "level_ui/templates/level_interface.h"

#include "level/game_controller.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/ui_ingame.h"
#include "meta/templates/developer_template.h"
#include "startup/profile/profile_controller.h"

namespace game {
namespace {

void BuildInterface(Object& root, GameController& controller, bool timed) {
  auto& hub = root.Add<UIIngame>();
  hub.gameController = controller;
  hub.masterCanvas = kit::Canvas(root).GetRect();

  // Back to front.
  AddFollowers(root, hub);
  // Must precede AddBoosterHint, which follows the booster buttons, and AddPausePanel, which takes
  // hub.controlObj.
  AddControls(root, hub);
  const auto safeArea = kit::BannerSafeArea(root);
  AddHeadsUpDisplay(safeArea, hub, timed);
  AddDoubleExpOffer(safeArea, hub);
  AddScorePopups(root, hub);
  if (ProfileController::Ins()->IsTestEnviroment()) AddDevPanel(safeArea, controller);
  AddAchievementToast(root, hub);
  AddBanners(root, hub, timed);
  AddBoosterHint(root, hub);
  AddPreBoosterPanel(root, hub);
  AddResultPanel(root, hub, timed);
  // The argument is evaluated before the call, so the lose panel is built first and lies behind
  // the pause panel, which keeps a reference to it.
  AddPausePanel(root, hub, AddLosePanel(root, hub));
}

}  // namespace

UIIngame& BuildLevelInterface(Object& scene, GameController& controller, bool timed) {
  return *scene.AddChild("UIIngame", [&](Object& root) { BuildInterface(root, controller, timed); }).Get<UIIngame>();
}

}  // namespace game
