/*
 * Builds buttons in layers. TapArea makes the bare control with its haptics and click sound,
 * BlankButton gives it a size and a "Face" child that the press animation targets, and PlateButton
 * adds a coloured sprite and a "Top" box to that face. The other builders fill these boxes with
 * words, icons or a price. Children are looked up by name, so renaming "Face" or "Top" means
 * changing each lookup, including the one in SetHue.
 */
#include "foundation/kit/buttons.h"

#include <array>

#include "foundation/feedback/vibration_trigger.h"
#include "foundation/kit/groups.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/pictures.h"
#include "foundation/widgets/button_anim.h"

namespace kit {
namespace {

using game::SoundDefine;

constexpr float kPressDip = -0.07f;
constexpr float kPressSeconds = 0.07f;
constexpr float kTypeSize = 54.f;
constexpr float kIconSize = 84.f;
constexpr ui::Insets kTopInsets{28, 28, 28, 10};  // the plate's flat top, above its lip

/// The name in a plate's sprite, and the darker tone that outlines the words on it.
struct Paint {
  std::string_view name;
  Color outline;
};

// The hue's number is the index, so the rows must stay in the order of the Hue enumerators. A
// value past the last row makes `at` throw.
const Paint& PaintOf(Hue hue) {
  static constexpr std::array<Paint, 6> kPaints{{{"green", Color::Hex(0x1d6420)},
                                                 {"orange", Color::Hex(0x96410a)},
                                                 {"blue", Color::Hex(0x124a8f)},
                                                 {"red", Color::Hex(0x8a1c24)},
                                                 {"grey", Color::Hex(0x46536a)},
                                                 {"purple", Color::Hex(0x4d2791)}}};
  return kPaints.at(static_cast<std::size_t>(hue));
}

ui::TextStyle StyleOn(Hue hue) {
  ui::TextStyle style = Outlined(kTypeSize);
  // Outline and shadow share the hue's dark tone, which SetHue also sets together.
  style.outlineColor = style.shadowColor = PaintOf(hue).outline;
  style.lineSpacing = 1.f;
  return style;
}

/// A button with a plate, whose child "Top" is the room for its words.
Widget<ui::Button> PlateButton(Object& parent, std::string name, Hue hue) {
  const auto button = BlankButton(parent, std::move(name), kButtonSize);
  // The plate goes on "Face" rather than on the button, so the press animation moves the plate and
  // everything inside it.
  Object& face = button.Child("Face");
  face.Add<ui::Image>(fmt::format("ui/button_{}", PaintOf(hue).name));
  Box(face, "Top").Stretch(kTopInsets);
  return button;
}

}  // namespace

Widget<ui::Button> Button(Object& parent, std::string name, std::string_view key, Hue hue) {
  const auto button = PlateButton(parent, std::move(name), hue);
  Label(button.Child("Top"), "Label", key, StyleOn(hue)).Stretch();
  return button;
}

Widget<ui::Button> IconButton(Object& parent, std::string name, std::string_view icon, std::string_view key, Hue hue) {
  const auto button = Button(parent, std::move(name), key, hue);
  Icon(button.Child("Top"), "Icon", icon).AlongLeft(kIconSize);
  // The label was stretched over the whole top; it now starts 84 + 8 = 92 units in, clear of the
  // icon.
  button.Text().GetRect().Stretch({kIconSize + 8, 0, 8, 0});
  return button;
}

Widget<ui::Button> AdButton(Object& parent, std::string name, std::string_view key) {
  return IconButton(parent, std::move(name), "ui/ad", key, Hue::Blue);
}

Widget<ui::Button> PriceButton(Object& parent, std::string name, std::string_view key) {
  const auto button = PlateButton(parent, std::move(name), Hue::Orange);
  const auto row = Row(button.Child("Top"), "Row", 8).Stretch();
  row->FillAcross().ShrinkTexts();  // a large price shrinks to stay on the button
  // An empty key leaves out the label, and the row then holds only the coin and the price.
  if (!key.empty()) Label(row, "Label", key, StyleOn(Hue::Orange)).Flexible();
  Icon(row, "Icon", "ui/coin", 68);
  // "0" stands until the caller sets the child named "Price".
  Value(row, "Price", "0", StyleOn(Hue::Orange)).FitWidth();
  return button;
}

Widget<ui::Button> RoundButton(Object& parent, std::string name, std::string_view icon, Hue hue, float size) {
  // Both are fractions of the face, so the symbol scales with the button. The middle is (0.5,
  // 0.546875), which puts the anchors at 0.21 to 0.79 across and about 0.257 to 0.837 up. At size
  // 120 the symbol is 69.6 wide.
  constexpr float kSymbolShare = 0.58f, kSymbolRise = 6.f / 128.f;
  const auto button = BlankButton(parent, std::move(name), Vec2(size));
  Object& face = button.Child("Face");
  face.Add<ui::Image>(fmt::format("ui/round_{}", PaintOf(hue).name));
  const Vec2 middle{0.5f, 0.5f + kSymbolRise};
  Icon(face, "Icon", icon, 0).GetRect().SetAnchors(middle - kSymbolShare / 2, middle + kSymbolShare / 2);
  return button;
}

Widget<ui::Button> CloseButton(Object& panel) {
  // The negative offsets pull the button 28 units left and down from the panel's top right corner.
  const auto button = RoundButton(panel, "Close", "ui/icon_close", Hue::Red, 120)
                          .CenterAt(Anchor::TopRight, {-28, -28})
                          .Floating()
                          .Sound(SoundDefine::sfxClose);
  button->answersBack = true;
  return button;
}

Widget<ui::Button> PictureButton(Object& parent, std::string name, std::string_view sprite, float size,
                                 std::string_view captionKey) {
  const auto button = BlankButton(parent, std::move(name), Vec2(size));
  Object& face = button.Child("Face");
  Icon(face, "Icon", sprite).Stretch();
  // The caption is a child of the face too, so it moves with the picture when pressed.
  if (!captionKey.empty()) Label(face, "Label", captionKey, Outlined(36)).AlongBottom(48, -28, -20)->NoWrap();
  return button;
}

Widget<ui::Button> LinkButton(Object& parent, std::string name, std::string_view key, const ui::TextStyle& style) {
  // There is no plate image on this face, so SetHue can't be used on a link button.
  const auto button = BlankButton(parent, std::move(name), {kButtonSize.x, 120});
  Label(button.Child("Face"), "Label", key, style).Stretch();
  return button.Sound(SoundDefine::sfxClose);
}

Widget<ui::Button> BlankButton(Object& parent, std::string name, Vec2 size) {
  // TapArea stretches over its parent; At then replaces that with a fixed size at the centre,
  // which callers may move.
  const auto button = TapArea(parent, std::move(name)).At(Anchor::Center, {}, size);
  auto& press = button.Add<game::ButtonAnim>();
  // The animation works on the face, not on the button's own object. Builders must therefore put
  // what is seen under "Face".
  press.target = Box(button, "Face");
  press.scaleFactor = engine::Vec3(kPressDip);
  press.duration = kPressSeconds;
  press.ease = engine::Ease::OutQuad;
  press.clock = engine::Clock::Real;
  return button;
}

Widget<ui::Button> TapArea(Object& parent, std::string name) {
  // Fills the parent until the caller lays it out otherwise, and shows nothing by itself.
  const auto button = Make<ui::Button>(parent, std::move(name), {}).Stretch();
  game::VibrationTrigger::OnClick(button, platform::HapticPreset::Selection);
  return button.Sound(SoundDefine::sfxClick);
}

// Needs a button whose "Face" carries an image with a sprite named shape_hue, as the plate and
// round builders make; both lookups are dereferenced unchecked.
void SetHue(ui::Button& button, Hue hue) {
  Object& face = *button.GetObject().FindChild("Face");
  ui::Image& plate = *face.Get<ui::Image>();
  const std::string& sprite = plate.GetSprite().Name();
  // Cutting at the last underscore keeps the shape: "ui/button_green" with Hue::Red gives
  // "ui/button_red", and a round plate stays round.
  plate.SetSprite(fmt::format("{}_{}", sprite.substr(0, sprite.rfind('_')), PaintOf(hue).name));
  for (const auto& label : face.GetAllInChildren<ui::Text>(true)) {
    ui::TextStyle style = label->Style();
    // The label's present colour is copied into the style first, so that applying the style keeps
    // it. Size and spacing stay as well; only outline and shadow take the new hue.
    style.color = label->GetColor();
    style.outlineColor = style.shadowColor = PaintOf(hue).outline;
    label->SetStyle(style);
  }
}

}  // namespace kit
