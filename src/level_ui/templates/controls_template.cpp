/*
 * Builds the steering, the skill buttons and the booster buttons, and hands references to them to
 * the layer's UIGameControl and to the hub. AddControls makes the layer, then AddSteering and
 * AddButtons fill it. The dash button and the suck column are built once, under the left docks;
 * the control also gets the right docks, so a change of side needs no second set. FollowSavedSide
 * reads everything back through the hub when the layer is shown, so hub.controlObj, both joysticks
 * and hub.masterCanvas must be set by then.
 */
#include "level_ui/templates/controls_template.h"

#include "data/save/user_save_data.h"
#include "level/game_controller.h"
#include "level/input/swipe_controller.h"
#include "level_ui/boosters/ui_in_game_booster.h"
#include "level_ui/controls/ui_game_control.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/show_effects.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

constexpr float kDashSize = 208.f;
constexpr float kSuckSize = 168.f;
constexpr float kBoosterSize = 136.f;
// From the bottom corner on their side: the dash button's middle, and the foot of the column over it.
constexpr Vec2 kDashPlace{168.f, 200.f};
constexpr Vec2 kColumnPlace{128.f, 336.f};

// The dock is a box without size, so it marks a point and its child decides the size. Only x is
// mirrored: kDashPlace gives {168, 200} from the left corner and {-168, 200} from the right one.
Object& AddDock(Object& parent, std::string name, Vec2 place, bool onRight) {
  return kit::Box(parent, std::move(name))
      .CenterAt(onRight ? Anchor::BottomRight : Anchor::BottomLeft, {onRight ? -place.x : place.x, place.y}, {});
}

// Starts hidden, with no icon and no amount, so something has to fill it and switch it on before
// the player sees it. The component sits on the button itself, which is why its object's parent is
// the tray; AddBoosterHint relies on that.
UIInGameBooster& AddBoosterButton(Object& parent, std::string name, UIIngame& hub) {
  const auto button = kit::BlankButton(parent, std::move(name), Vec2(kBoosterSize)).Hidden();
  auto& booster = button.Add<UIInGameBooster>();
  Object& face = button.Child("Face");
  kit::Picture(face, "Plate", "ui/round_purple").Stretch();
  booster.controller = hub.gameController;
  booster.iconImg = kit::Icon(face, "Icon", {}, 104).CenterAt(Anchor::Center, {0, 6});
  booster.amountTxt = kit::Badge(face, "Amount", {}, kit::Hue::Green).CenterAt(Anchor::BottomRight, {-16, 20});
  button.OnClick(booster, &UIInGameBooster::UseBooster);
  return booster;
}

void AddSteering(Object& layer, UIGameControl& control) {
  const auto stick = AddJoystick(layer, "Joystick", JoystickType::Floating);
  const auto swipe = AddJoystick(layer, "Swipe", JoystickType::Dynamic);
  swipe.Add<SwipeController>().joystick = swipe;
  // A touch on either joystick calls ChangeSide, the same call that ends FollowSavedSide.
  for (const auto& each : {stick, swipe}) each->Down.Add(control, &UIGameControl::ChangeSide);
  control.rightJoystick = stick;
  control.swipeJoystick = swipe;
}

// Expects hub.gameController to be set already, because the click handlers are bound to it here.
void AddButtons(Object& layer, UIGameControl& control, UIIngame& hub) {
  control.leftSpeedDashTrans = AddDock(layer, "LeftDash", kDashPlace, false);
  control.rightSpeedDashTrans = AddDock(layer, "RightDash", kDashPlace, true);
  control.leftSuckTrans = AddDock(layer, "LeftColumn", kColumnPlace, false);
  control.rightSuckTrans = AddDock(layer, "RightColumn", kColumnPlace, true);

  const auto dash = AddSkillButton(*control.leftSpeedDashTrans, "Dash", "ui/dash", kDashSize);
  dash->btnActive->OnClick(hub.gameController, &GameController::ActiveSpeedBoostOrJump);
  control.speedDash = hub.speedBoostObj = dash;
  hub.speedDashCd = dash;

  // The boosters stand on the suck button, and change sides with it.
  const auto column = kit::Column(*control.leftSuckTrans, "Column").At(Anchor::Bottom, {}, Vec2(kSuckSize)).FitHeight();
  const auto tray = kit::Column(column, "Boosters", 16).At(Anchor::Center, {}, Vec2(kBoosterSize)).FitHeight();
  for (int slot = 1; slot <= UserInventory::kEquipSlots; ++slot) {
    // Slots are named from 1 but stored from 0, so ingameBoosters[0] is "Booster1".
    hub.ingameBoosters.emplace_back(AddBoosterButton(tray, fmt::format("Booster{}", slot), hub));
  }
  const auto suck = AddSkillButton(column, "Suck", "ui/suck", kSuckSize);
  suck->btnActive->OnClick(hub.gameController, &GameController::ActiveSuck);
  // The control gets the whole column, so that the boosters travel along, while the hub gets the
  // suck button alone.
  control.suck = column;
  hub.suckObj = suck;
  hub.suckCd = suck;
}

}  // namespace

kit::Widget<VariableJoystick> AddJoystick(Object& parent, std::string name, JoystickType type, bool onRight) {
  const auto stick = kit::Make<VariableJoystick>(parent, std::move(name), {}).Stretch();
  const auto base = kit::Picture(stick, "Base", "ui/joystick_base");
  // The base hangs on one bottom corner for good. FollowSavedSide counts on the default, the right
  // one, when it works out a place on the left.
  base.CenterAt(onRight ? Anchor::BottomRight : Anchor::BottomLeft,
                {onRight ? -kJoystickRest.x : kJoystickRest.x, kJoystickRest.y});
  const auto knob = kit::Picture(base, "Knob", "ui/joystick_knob");
  stick->joystickType = type;
  stick->background = base;
  stick->backgroundImg = base;
  stick->handle = knob;
  stick->handleImg = knob;
  stick->handleRange = 0.7f;
  return stick;
}

kit::Widget<UICountdown> AddSkillButton(Object& parent, std::string name, std::string_view icon, float size) {
  const auto button = kit::BlankButton(parent, std::move(name), Vec2(size));
  button->greyWhenOff = false;  // the mask tells
  Object& face = button.Child("Face");
  kit::Picture(face, "Plate", "ui/skill_button").Stretch();
  kit::Icon(face, "Icon", icon, size * 0.68f);
  // The mask is inset by 4% of the size, about 8 units on the 208 dash button, which leaves the
  // rim of the plate uncovered.
  const auto mask = kit::Picture(face, "Cooldown", "ui/circle").Stretch(size * 0.04f).Tint(kit::kDim).Hidden();

  auto& cooldown = button.Add<UICountdown>();
  cooldown.btnActive = button;
  cooldown.maskCDImg = mask->Filled(ui::Fill::CounterClockwise);
  cooldown.onCdDone.Add(cooldown, [&cooldown] { Punch(cooldown.GetObject()); });
  // Pairs the button's rect with the countdown: the caller places the button with the dot and
  // reaches the countdown with the arrow.
  return {button.GetRect(), cooldown};
}

void AddControls(Object& parent, UIIngame& hub) {
  const auto layer = kit::Make<UIGameControl>(parent, "Controls", {}).Stretch();
  layer->masterCanvas = hub.masterCanvas;
  hub.controlObj = layer;
  AddSteering(layer, *layer);
  AddButtons(layer, *layer, hub);
  layer.Add<WhenShown>([&hub] { FollowSavedSide(hub); });
}

// Safe to repeat after every change of the setting: it sets absolute positions and adds nothing to
// the earlier ones.
void FollowSavedSide(UIIngame& hub) {
  UIGameControl& control = *hub.controlObj;
  // Both cases are measured from the right edge, where the joystick bases are anchored. On the
  // right x is -260; on the left, with a canvas 1920 wide, it is 260 - 1920 = -1660, which is 260
  // from the left edge.
  const float x = UserSaveData::Ins()->isRightJoystick ? -kJoystickRest.x : kJoystickRest.x - hub.masterCanvas->Width();
  for (const auto& each : {control.rightJoystick, control.swipeJoystick}) {
    VariableJoystick& stick = *each.As<VariableJoystick>();
    stick.fixedPosition = {x, kJoystickRest.y};
    // SetUp follows the new fixedPosition so that it works with that position and not with the
    // previous one.
    stick.SetUp();
  }
  control.ChangeSide();
}

}  // namespace game
