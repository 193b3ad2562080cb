/*
 * Builds a gear button and a hidden panel holding a movement switch, a camera slider and a grid of
 * booster switches. AddDevPanel makes the DevSetting component first, because the widgets bind
 * their handlers to it as they are built, and then stores in it the widgets it works with. Each
 * booster cell carries a DevBtnSetting of its own, so the booster switches do not pass through
 * DevSetting.
 */
#include "meta/templates/developer_template.h"

#include <cctype>
#include <cmath>

#include "engine/core/enum_name.h"
#include "engine/render/virtual_camera.h"
#include "foundation/display/camera_scaler.h"
#include "foundation/kit/kit.h"
#include "level/game_controller.h"
#include "meta/developer/dev_setting.h"

namespace game {
namespace {

constexpr Vec2 kSwitchSize{132.f, 132.f};

// The lowered name is used for the template's path, the cell's name and the icon's path, so
// renaming an enumerator changes which assets are looked up. The cast to unsigned char matters
// because std::tolower is undefined for negative char values.
std::string IdOf(BoosterDefine define) {
  std::string id(engine::EnumName(define));
  for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return id;
}

/// A square that is lit while on.
kit::Widget<ui::Toggle> AddSwitch(Object& parent, std::string name, std::string_view icon) {
  const auto toggle = kit::Make<ui::Toggle>(parent, std::move(name), kSwitchSize);
  const auto off = kit::Card(toggle, "Off", kit::CardLook::Grey);
  const auto on = kit::Card(toggle, "On", kit::CardLook::Green);
  for (const auto& look : {off, on}) kit::Icon(look, "Icon", icon, 96).CenterAt(Anchor::Center);
  toggle->SetLooks(on, off);
  return toggle;
}

/// One for every kind that has a pickup, the light and time boosters among them.
void AddBoosterSwitches(Object& parent) {
  const auto grid = kit::Grid(parent, "Boosters", kSwitchSize, 5, 12).FitHeight();
  // Counts on the enumerators running from zero without gaps and on None coming after every real
  // kind.
  for (int kind = 0; kind < static_cast<int>(BoosterDefine::None); ++kind) {
    const auto define = static_cast<BoosterDefine>(kind);
    const std::string id = IdOf(define);
    const Template sample = Template::Load("Boosters/" + id);
    // A kind without a template is skipped before its cell is made, so the grid shows no empty
    // place.
    if (!sample) continue;
    const auto cell = kit::Box(grid, id);
    const auto toggle = AddSwitch(cell, "Toggle", "boosters/" + id);
    auto& setting = cell.Add<DevBtnSetting>();
    setting.boosterDefine = define;
    setting.sample = sample;
    setting.toggle = *toggle;
    // The button spawns one more at once, while the kind is on.
    const auto again = kit::RoundButton(cell, "Again", "ui/icon_plus", kit::Hue::Purple, 56)
                           .CenterAt(Anchor::TopRight, {-6, -6})
                           .OnClick(setting, &DevBtnSetting::SpawnAgain);
    setting.btn = *again;
    toggle->OnChange(setting, &DevBtnSetting::ChangeActive);
  }
}

}  // namespace

void AddDevPanel(Object& parent, GameController& controller) {
  const auto root = kit::Box(parent, "DevSetting");
  auto& dev = root.Add<DevSetting>();
  // May be null: the default size is then left as DevSetting has it, and the slider and its
  // caption are built all the same.
  dev.cam = controller.virtualCamera;
  // The slider's middle is the view that the level itself gives, so that a tester can always go back to it: the one
  // fitted to the screen's shape, which the camera takes only in its first frame.
  if (dev.cam) {
    const Ref<CameraScaler> scaler = dev.cam->GetObject().Get<CameraScaler>();
    dev.defaultCamSize = scaler ? scaler->FittedSize() : dev.cam->orthographicSize;
  }

  const auto open = kit::RoundButton(root, "OpenDev", "ui/icon_gear", kit::Hue::Purple, 104)
                        .CenterAt(Anchor::Left, {76, 200})
                        .OnClick(dev, &DevSetting::OpenDev);
  dev.openDevObj = open;

  // The panel and its close button are hidden separately, so showing the panel alone does not
  // bring the button up.
  const auto panel = kit::Panel(root, "Panel", {860, 980}).CenterAt(Anchor::Center, {0, 40}).Hidden();
  dev.devObj = panel;
  dev.closeDevObj = kit::CloseButton(panel).OnClick(dev, &DevSetting::CloseDev).Hidden();
  const auto column = kit::Column(panel, "Column", 20).Stretch({56, 56, 56, 56});
  kit::Label(column, "Title", {}, kit::Ink(52))->SetText("Developer");

  const auto eight = kit::Row(column, "EightDirections", 24).High(kSwitchSize.y);
  dev.toggle8Dir = *AddSwitch(eight, "Toggle", "ui/icon_joystick").OnChange(dev, &DevSetting::ChangeControl8Direction);
  kit::Value(eight, "Caption", "8 directions", kit::Ink(44)).Flexible().Align(Anchor::Left);

  const auto camera = kit::Row(column, "Camera", 24).High(96);
  const auto slider = kit::Bar(camera, "Slider", kit::BarLook::Blue, {520, 56});
  const auto knob = kit::Icon(slider, "Knob", "ui/switch_knob", 80);
  slider->SetHandle(knob.GetRect());
  slider->onValueChanged.Add(dev, &DevSetting::SliderCameraSizeChange);
  dev.camSizeSlider = *slider;
  // Rounds to two decimals for the caption: 7.256 becomes 725.6, then 726, then 7.26.
  const std::string size = fmt::format("{}", std::round(dev.defaultCamSize * 100.f) / 100.f);
  dev.cameraValTxt = kit::Value(camera, "Size", size, kit::Ink(44)).Flexible();

  AddBoosterSwitches(column);
}

}  // namespace game
