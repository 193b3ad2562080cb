/*
 * Builds the pause dialog, with the player's switches and the ways out of it, and connects it to
 * the hub's pause button. UIPause does the work; this code hands it the switches, the control and
 * the lose panel. The heads-up display and the controls must already exist, because hub.pauseBtn
 * and hub.controlObj are used here.
 */
#include "foundation/widgets/ui_switch_toggle.h"
#include "level_ui/panels/ui_pause.h"
#include "level_ui/panels/ui_reborn.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/steering_choice.h"
#include "level_ui/ui_ingame.h"

namespace game {

void AddPausePanel(Object& parent, UIIngame& hub, UIReborn& losePanel) {
  Object& root = kit::Box(parent, "UiPause").Hidden();
  auto& pause = root.Add<UIPause>();
  const auto frame = kit::DialogFrame(root, "hud.paused", {920, kit::kFitContent}, kit::kPanelSorting);
  pause.view = frame.container;
  pause.uiInGame = hub;
  pause.uIGameControl = hub.controlObj;
  pause.uiReborn = losePanel;

  const PlayerSwitches lines = AddPlayerSwitches(frame.body, "hud.controls");
  pause.musicSwitch = lines.music;
  pause.soundSwitch = lines.sound;
  pause.virateSwitch = lines.vibration;
  pause.leftJoystick = lines.steering.joystick;
  // The second steering choice is swipe, despite the field's name; the side is a separate setting,
  // held by joystickPosSwitch.
  pause.rightJoystick = lines.steering.swipe;
  pause.joystickPosSwitch = lines.side;
  // Applies a changed setting at once, while the level is still paused, instead of at the next
  // showing of the controls.
  pause.onControlChanged.Add(hub, [&hub] { FollowSavedSide(hub); });

  kit::Spacer(frame.body, 8);
  const auto exits = kit::Row(frame.body, "Exits").High(kit::kButtonSize.y);
  kit::IconButton(exits, "GiveUp", "ui/icon_flag", "hud.give_up", kit::Hue::Red)
      .Flexible()
      .OnClick(pause, &UIPause::GiveUpBtnHandle);
  pause.restartBtn = kit::IconButton(exits, "Restart", "ui/icon_restart", "hud.restart", kit::Hue::Purple)
                         .Flexible()
                         .OnClick(pause, &UIPause::RestartBtnHandle);
  // Shared by the Resume button and the close button, so both leave the pause in the same way.
  const auto resume = [&pause] { pause.PauseGame(false); };
  kit::Button(kit::Box(frame.body, "Footer").High(kit::kButtonSize.y), "Resume", "hud.resume")
      .Stretch()
      .OnClick(pause, resume);
  kit::CloseButton(frame.panel).OnClick(pause, resume);

  hub.pauseBtn->OnClick(pause, [&pause] { pause.PauseGame(true); });
  // Escape, or a phone's back key, pauses the level as the button would; the panel's close button resumes it.
  hub.pauseBtn->answersBack = true;
  hub.pauseObj = root;
}

}  // namespace game
