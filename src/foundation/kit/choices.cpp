/*
 * Builds the controls that hold a choice out of smaller kit pieces. Tabs and choice cells are
 * toggles that join a ui::ToggleGroup, the switches are blank buttons that carry a switch
 * component, and the text field is a card with a field component on it. Two private helpers do the
 * wiring for toggles and switches; the public functions then build the pictures and hand them to
 * the control. What comes back pairs the outermost rectangle with the control, so a caller places
 * the whole thing and drives its logic through one Widget.
 */
#include "foundation/kit/choices.h"

#include "foundation/feedback/vibration_trigger.h"
#include "foundation/kit/buttons.h"
#include "foundation/kit/groups.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/pictures.h"

namespace kit {
namespace {

using game::SoundDefine;

constexpr float kTabHeight = 120.f;
constexpr float kSwitchSeconds = 0.12f;

// Leaves the toggle without looks: Tab and Choice build their pictures under it and then pass them
// to SetLooks.
Widget<ui::Toggle> GroupToggle(Object& parent, std::string name, ui::ToggleGroup& group, Vec2 size, SoundDefine sound) {
  const auto toggle = Make<ui::Toggle>(parent, std::move(name), size);
  toggle->JoinGroup(group);
  game::SoundTrigger::OnToggle(toggle, sound);
  return toggle;
}

/// A button that flips the switch which it carries.
template <class T>
Widget<T> SwitchButton(Object& parent, std::string name, Vec2 size) {
  const auto button = BlankButton(parent, std::move(name), size).Sound(SoundDefine::sfxToogle);
  T& control = button.template Add<T>();
  // The handler holds a reference to the component, not a copy, so the component must stay for as
  // long as the button can be clicked.
  button.OnClick(control, [&control] { control.Switch(); });
  return {button.GetRect(), control};
}

}  // namespace

Widget<ui::ToggleGroup> TabBar(Object& parent, std::string name) {
  const auto row = Row(parent, std::move(name), 8).AlongTop(kTabHeight, 0, 32);
  row->FillAcross();
  // The group sits on the row object itself, so Tab can use the bar both as the parent and,
  // through `*bar`, as the group to join.
  return {row.GetRect(), row.Add<ui::ToggleGroup>()};
}

Widget<ui::Toggle> Tab(const Widget<ui::ToggleGroup>& bar, std::string name, std::string_view key) {
  const auto tab = GroupToggle(bar, std::move(name), *bar, Vec2(kTabHeight), SoundDefine::sfxTab).Flexible();
  // The inset takes 16 off the height, so in a bar of 120 this picture is 104 high and the chosen
  // tab stands taller than the rest.
  const auto off = Picture(tab, "Off", "ui/tab_off").Stretch({0, 0, 0, 16});
  Label(off, "Label", key, Outlined(42)).Stretch({20, 4, 20, 12});
  const auto on = Picture(tab, "On", "ui/tab_on").Stretch();
  Label(on, "Label", key, Outlined(46)).Stretch({20, 4, 20, 12});
  // The first tab finds no current toggle in the group and turns on; the next one finds the first
  // and stays off. No change is announced while the bar is being built.
  tab->SetLooks(on, off).SetOnWithoutNotify(!bar->Current());
  return tab;
}

Widget<ui::Toggle> Choice(Object& parent, std::string name, ui::ToggleGroup& group, Vec2 size) {
  const auto choice = GroupToggle(parent, std::move(name), group, size, SoundDefine::sfxSelect);
  // Made before the selection, so that the outline is the later sibling and draws over whatever
  // goes under the face.
  Box(choice, "Face");
  choice->SetLooks(Selection(choice));
  return choice;
}

Widget<game::UISwitchToggle> Switch(Object& parent, std::string name) {
  constexpr float kKnobTravel = 60.f;
  const auto control = SwitchButton<game::UISwitchToggle>(parent, std::move(name), {208, 120});
  const auto track = Picture(control.Child("Face"), "Track", "ui/switch_off").Wide(200);
  // Lies over the unlit track and starts out fully transparent; the two states below differ in its
  // alpha.
  control->bgImg = Picture(track, "Lit", "ui/switch_on").Stretch().Tint(Color().WithAlpha(0.f));

  // The words stand in the half of the track that the knob leaves free.
  const auto knob = Box(track, "Knob").At(Anchor::Center, {-kKnobTravel, 0}, {});
  control->contentTxt = Label(track, "Label", "common.off", Outlined(34)).At(Anchor::Center, {}, {92, 56})->NoWrap();
  Picture(knob, "Picture", "ui/switch_knob");
  // The label was made after the knob and would draw over it. The place boxes added later hold no
  // picture, so they cover nothing.
  knob.GetObject().SetAsLastSibling();
  control->switchTrans = knob;

  // Describes one end of the switch, with `side` as the sign. For 1 the lit track is opaque, the
  // knob goes to x = 60 and the words to x = -36; for -1 the track is transparent, the knob goes
  // to -60 and the words to 36.
  const auto state = [&](std::string place, float side, const char* key) {
    return game::UISwitchToggle::SwitchGroup{
        .bgColor = Color().WithAlpha(side > 0 ? 1.f : 0.f),
        .localizeString = key,
        .startTrans = Box(track, std::move(place)).At(Anchor::Center, {side * kKnobTravel, 0}, {}),
        .timeAnim = kSwitchSeconds,
        .labelPosition = Vec2(-side * 36.f, 0.f)};
  };
  control->onSwitch = state("OnPlace", 1.f, "common.on");
  control->offSwitch = state("OffPlace", -1.f, "common.off");
  // Runs after both states are filled in. It starts the switch off and with an empty callback,
  // until the owner calls SetUp again.
  control->SetUp(false, {});
  return control;
}

Widget<game::UISwitchToggle> SwitchRow(Object& parent, std::string name, std::string_view icon, std::string_view key) {
  const auto row = Card(parent, std::move(name), CardLook::Sunken).AlongTop(136);
  const auto disc = Icon(row, "Disc", "ui/round_blue").At(Anchor::Left, {24, 0});
  Icon(disc, "Icon", icon, 56).CenterAt(Anchor::Center, {0, 4});
  // The disc ends at 24 + 96 = 120, so the caption starts 24 after it. The switch takes 20 + 208 =
  // 228 from the right, which leaves a gap of 12.
  Label(row, "Caption", key, Ink(46)).Stretch({144, 8, 240, 8}).Align(Anchor::Left);
  return {row.GetRect(), *Switch(row, "Switch").At(Anchor::Right, {-20, 0})};
}

Widget<game::UISwitchOnOff> RoundSwitch(Object& parent, std::string name, std::string_view icon) {
  const auto control = SwitchButton<game::UISwitchOnOff>(parent, std::move(name), Vec2(144));
  // Each state is a whole picture with its own copy of the icon, so nothing is shared between the
  // two.
  const auto look = [&](std::string state, std::string_view disc) {
    const auto picture = Picture(control.Child("Face"), std::move(state), disc).Stretch();
    Icon(picture, "Icon", icon, 84).CenterAt(Anchor::Center, {0, 7});
    return picture;
  };
  control->onSwitch.startTrans = look("On", "ui/round_green");
  const auto off = look("Off", "ui/round_grey");
  // Has the same centre as the icon and is made after it, so it draws on top. Turned by 45
  // degrees, its length of 116 spans about 82 each way, close to the icon's 84.
  const auto strike = Picture(off, "Strike", "ui/rounded_small").CenterAt(Anchor::Center, {0, 7}, {116, 14}).Tint(kBad);
  strike.GetObject().SetLocalRotation(45.f);
  control->offSwitch.startTrans = off;
  control->SetUp(false, {});
  return control;
}

Widget<ui::TextField> TextField(Object& parent, std::string name, Vec2 size) {
  const auto slot = Card(parent, std::move(name), CardLook::Slot).At(Anchor::Center, {}, size);
  ui::TextStyle style = Ink(48);
  // What the player types must show as plain letters and not be read as markup.
  style.richText = false;
  return {slot.GetRect(), slot.Add<ui::TextField>(*Value(slot, "Label", {}, style).Stretch({32, 8}))};
}

}  // namespace kit
