/*
 * Builds the settings rows for music, sound, vibration, steering and side, and hands back
 * references to their controls. AddPlayerSwitches stacks the rows in the order of its calls and
 * uses AddSteeringChoice and AddSideSwitch for the last two. The steering is two toggles in one
 * group; the side is a button that flips a UISwitchOnOff with two looks.
 */
#include "level_ui/templates/steering_choice.h"

#include "foundation/widgets/ui_switch_toggle.h"

namespace game {
namespace {

void AddSymbol(Object& card, std::string_view icon) {
  const auto disc = kit::Icon(card, "Disc", "ui/round_blue").At(Anchor::Left, {24, 0});
  kit::Icon(disc, "Icon", icon, 56).CenterAt(Anchor::Center, {0, 4});
}

ui::Toggle& AddWay(Object& row, ui::ToggleGroup& group, std::string name, std::string_view icon, std::string_view key) {
  const auto choice = kit::Choice(row, std::move(name), group, Vec2(136)).Flexible();
  const auto card = kit::Card(choice.Child("Face"), "Card", kit::CardLook::Sunken);
  const auto chosen = kit::Card(card, "Chosen", kit::CardLook::Gold);
  // The mark that comes with the choice moves onto the gold card and stays on, so it comes and
  // goes with that card.
  choice.Child("Selection").SetParent(chosen, false);
  choice.Child("Selection").SetActive(true);
  choice->SetLooks(chosen);
  // Added after the gold card, so the symbol and the caption stay visible over it.
  AddSymbol(card, icon);
  kit::Label(card, "Caption", key, kit::Ink(46)).Stretch({136, 8, 16, 8}).Align(Anchor::Left)->NoWrap();
  return *choice;
}

/// The track with one of its halves lit.
Object& AddSideLook(Object& track, std::string name, bool isLeft) {
  const auto look = kit::Row(track, std::move(name), 0);
  look->FillAcross();
  // Either look has both labels in the same places and differs in the lit half alone, so a switch
  // moves the light and not the words.
  for (const bool left : {true, false}) {
    const auto half = kit::Box(look, "Half").Flexible();
    if (left == isLeft) kit::Picture(half, "Lit", "ui/switch_on").Stretch();
    kit::Label(half, "Label", left ? "hud.left" : "hud.right", kit::Outlined(34)).Stretch({16, 0})->NoWrap();
  }
  return look;
}

}  // namespace

SteeringChoice AddSteeringChoice(Object& column) {
  const auto row = kit::Row(column, "Steering").High(136);
  auto& group = row.Add<ui::ToggleGroup>();
  // Braces evaluate from left to right, so the joystick is made first and leads the row.
  return {AddWay(row, group, "Joystick", "ui/icon_joystick", "hud.joystick"),
          AddWay(row, group, "Swipe", "ui/icon_swipe", "hud.swipe")};
}

UISwitchOnOff& AddSideSwitch(Object& column) {
  const auto row = kit::Card(column, "Side", kit::CardLook::Sunken).High(136);
  AddSymbol(row, "ui/icon_joystick");
  // Leaves 392 units on the right: 24 of margin, 360 of switch and 8 of gap.
  kit::Label(row, "Caption", "hud.side", kit::Ink(46)).Stretch({144, 8, 392, 8}).Align(Anchor::Left);

  const auto button = kit::BlankButton(row, "Switch", {360, 120}).At(Anchor::Right, {-24, 0});
  auto& control = button.Add<UISwitchOnOff>();
  button.Sound(SoundDefine::sfxToogle).OnClick(control, [&control] { control.Switch(); });
  const auto track = kit::Picture(button.Child("Face"), "Track", "ui/switch_off").Wide(360);
  control.onSwitch.startTrans = AddSideLook(track, "Left", true);
  control.offSwitch.startTrans = AddSideLook(track, "Right", false);
  return control;
}

PlayerSwitches AddPlayerSwitches(Object& column, std::string_view controlsKey) {
  PlayerSwitches lines;
  lines.music = kit::SwitchRow(column, "Music", "ui/icon_music", "common.music");
  lines.sound = kit::SwitchRow(column, "Sound", "ui/icon_sound", "common.sound");
  lines.vibration = kit::SwitchRow(column, "Vibration", "ui/icon_vibration", "common.vibration");
  kit::Label(column, "Controls", controlsKey, kit::Ink(40, kit::kSoftInk));
  lines.steering = AddSteeringChoice(column);
  lines.side = AddSideSwitch(column);
  return lines;
}

}  // namespace game
