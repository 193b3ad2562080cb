/*
 * Builds the tip cards described in a JSON file, and the dialog that holds a place for a tip and
 * the choice between two ways of steering. RegisterTipCards reads the cards and registers one
 * template for each, whose builder draws the card's figures over water. BuildTutorialInfoDialog
 * builds the dialog around its component and hands it references to the parts it works with. Cards
 * and the steering choice share Sheet for their panel and FillWithWater for their pictures.
 */
#include "engine/anim/skeleton.h"
#include "engine/assets/json.h"
#include "lobby/dialogs/tutorial_info_dialog.h"
#include "lobby/templates/builders.h"
#include "lobby/widgets/pop_animator.h"

namespace game {
namespace {

// As wide as the sheet's column: its 920 units less 56 of padding on both sides leave 808.
constexpr Vec2 kPictureSize{808.f, 480.f};
constexpr Color kWaterBelow = Color::Hex(0x1673b8);
constexpr Color kWaterAbove = Color::Hex(0x6fdcf5);

/// One figure in a card's picture: a swimming rig, or a sprite.
struct Figure {
  // A rig that is not empty wins: AddFigure then leaves the sprite unread. The clip counts for a
  // rig only.
  std::string rig, sprite;
  std::string clip;  // in place of the rig's "Idle"
  Vec2 at;
  float size = 100.f;  // a sprite's side, or the reference units to a rig's unit; negative faces left
  float angle = 0.f;

  // Hands each member to the visitor with its name. The strings are the keys of the card file, so
  // a change here needs the same change there.
  void Fields(auto& field) {
    field("rig", rig);
    field("sprite", sprite);
    field("clip", clip);
    field("at", at);
    field("size", size);
    field("angle", angle);
  }
};

/// Its texts are "tip_cards.<name>_title" and "tip_cards.<name>".
struct TipCard {
  std::string name;
  bool isDark = false;
  std::vector<Figure> figures;

  void Fields(auto& field) {
    field("name", name);
    field("isDark", isDark);
    field("figures", figures);
  }
};

/// A window into the sea.
void FillWithWater(Object& window, bool isDark) {
  const Color shade = isDark ? Color::Hex(0x303860) : Color();
  kit::Picture(window, "Water", "ui/rounded").Stretch().Tint(kWaterBelow * shade);
  kit::Picture(window, "Light", "ui/glow").Stretch().Tint(kWaterAbove.WithAlpha(isDark ? 0.25f : 0.9f));
}

void AddFigure(Object& picture, const Figure& figure) {
  // The sign of the size is a direction, not a length. A size of -120 builds the figure at 120 and
  // then scales it by -1 across, which mirrors it.
  const float size = std::abs(figure.size);
  Ref<Object> shown;
  if (figure.rig.empty()) {
    shown = kit::Icon(picture, "Figure", figure.sprite, size).At(Anchor::Center, figure.at);
  } else {
    const auto fish = LiveFish(picture, figure.rig, size).At(Anchor::Center, figure.at);
    // Without a clip of its own the figure goes on with what LiveFish set playing.
    if (!figure.clip.empty()) fish->Play(0, figure.clip, true);
    shown = fish;
  }
  shown->SetLocalScale({std::copysign(1.f, figure.size), 1.f, 1.f});
  shown->SetLocalRotation(figure.angle);
}

/// A panel with a ribbon, as high as the column in it.
kit::Widget<ui::Image> Sheet(Object& parent, std::string_view titleKey) {
  const auto panel = kit::Panel(parent, "Panel", {920, 0});
  panel.Add<ui::VerticalLayout>(32.f).Pad({56, 64, 56, 104}).FitLength();
  kit::Ribbon(panel, titleKey, 720).CenterAt(Anchor::Top, {0, -8}).Floating();
  return panel;
}

void BuildTipCard(Object& root, const TipCard& card) {
  ui::RectOf(root).Centered({});
  root.Add<PopAnimator>();
  SoundTrigger::OnShow(root, SoundDefine::sfxQuestion);
  const auto panel = Sheet(root, fmt::format("tip_cards.{}_title", card.name));

  const auto picture = kit::Box(panel, "Picture").At(Anchor::Center, {}, kPictureSize);
  FillWithWater(picture, card.isDark);
  for (const Figure& figure : card.figures) AddFigure(picture, figure);
  kit::Paragraph(panel, "Text", fmt::format("tip_cards.{}", card.name), kit::Ink(44)).Wide(780);
  kit::Button(panel, "Continue", "tip_cards.got_it").Wide(520);
  root.Add<TutorialInfo>().SetUp();
}

// Holds references into the built tree, so it must not outlive the row; it serves to carry the
// parts from AddSteeringCard to the dialog's fields.
struct SteeringCard {
  kit::Widget<ui::Toggle> toggle;
  Object& window;
  Object& highlight;
};

SteeringCard AddSteeringCard(Object& row, ui::ToggleGroup& group, std::string name, std::string_view topic) {
  // Two cards of 392 fill 784 of the row's 808 units, which leaves 24 between them.
  const auto toggle = kit::Choice(row, std::move(name), group, {392, 600});
  Object& face = toggle.Child("Face");
  kit::Card(face, "Card");
  const auto window = kit::Box(face, "Picture").AlongTop(344, 24, 24);
  FillWithWater(window, false);
  kit::Label(face, "Name", fmt::format("steering.{}", topic), kit::Ink(50)).AlongTop(68, 380, 20);
  kit::Label(face, "About", fmt::format("steering.{}_about", topic), kit::Ink(34, kit::kSoftInk))
      .AlongBottom(124, 26, 24);

  const auto highlight = kit::Picture(face, "Highlight", "ui/rounded_outline").Stretch(-4).Tint(Color::Hex(0x4cc3ff));
  highlight.Add<kit::Pulse>(0.025f);
  return {toggle, window, highlight};
}

void AddSteeringChoice(Object& root, TutorialInfoDialog& dialog) {
  const auto choice = kit::Box(root, "Steering").Hidden();
  const auto popUp = kit::Make<ui::ViewContainer>(choice, "PopUp", {});
  popUp->Animate(popUp, ui::Transition::Pop());
  dialog.settingMoveObj = choice;
  dialog.settingMove = popUp;

  const auto panel = Sheet(popUp, "steering.title");
  const auto row = kit::Row(panel, "Choices").At(Anchor::Center, {}, {808, 600});
  auto& group = row.Add<ui::ToggleGroup>();
  // Lets the group stand with neither card chosen, so the dialog can open without a choice made
  // for the player.
  group.allowSwitchOff = true;

  const SteeringCard joystick = AddSteeringCard(row, group, "Joystick", "joystick");
  kit::Icon(joystick.window, "Base", "ui/joystick_base", 250);
  // The knob sits left of the centre by half of the bob's 72 units; the swipe card's moving box
  // keeps the same proportion with 56 and 112. Change offset and bob together.
  const auto knob = kit::Icon(joystick.window, "Knob", "ui/joystick_knob", 130).At(Anchor::Center, {-36, 0});
  knob.Add<kit::Bob>(Vec2(72, 30), 1.8f);
  kit::Icon(knob, "Hand", "ui/hand", 130).At(Anchor::Center, {14, -60});
  dialog.leftJoystick = joystick.toggle;
  dialog.leftHighlighObj = joystick.highlight;

  const SteeringCard swipe = AddSteeringCard(row, group, "Swipe", "swipe");
  const auto moving = kit::Box(swipe.window, "Moving").At(Anchor::Center, {-56, 0}, {});
  moving.Add<kit::Bob>(Vec2(112, 20), 1.8f);
  LiveFish(moving, kPlayableFish.front(), 160).At(Anchor::Center, {0, 60});
  kit::Icon(moving, "Hand", "ui/hand", 130).At(Anchor::Center, {14, -84});
  dialog.rightJoystick = swipe.toggle;
  dialog.rightHighlighObj = swipe.highlight;

  kit::Paragraph(panel, "Hint", "steering.hint", kit::Ink(36, kit::kSoftInk)).Wide(780);
  // Two buttons share one caption: this grey one is disabled and has no handler, while "Confirm"
  // closes the choice through HideSettingMovement. The dialog gets both, so that one can stand in
  // for the other.
  const auto waiting = kit::Button(panel, "Waiting", "steering.confirm", kit::Hue::Grey).Wide(520);
  waiting->SetEnabled(false);
  dialog.selectDisableObj = waiting;
  dialog.selectEnableObj = kit::Button(panel, "Confirm", "steering.confirm")
                               .Wide(520)
                               .OnClick(dialog, &TutorialInfoDialog::HideSettingMovement);
}

}  // namespace

void BuildTutorialInfoDialog(Object& root) {
  auto& dialog = root.Add<TutorialInfoDialog>();
  kit::Overlay(root);
  dialog.tutorialPoint = kit::Box(root, "TipPoint").At(Anchor::Center, {}, {});
  AddSteeringChoice(root, dialog);
}

void RegisterTipCards(Catalog& catalog) {
  // The file is read once, at registration, and its order does not matter because the card's name
  // makes the path. The lambda captures the card by copy: the vector is a temporary that is gone
  // after the loop, while the builder can still be called later.
  for (const TipCard& card : Json::Load("config/tip_cards.json")["cards"].As<std::vector<TipCard>>()) {
    catalog.AddTemplate("Tips/" + card.name, [card](Object& root) { BuildTipCard(root, card); });
  }
}

}  // namespace game
