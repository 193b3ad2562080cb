/*
 * Lays out two announcements, a grid of item cards and a presentation of a new fish, and hands
 * their parts to the dialog component that runs them. The builders create and wire objects; texts,
 * cards and the fish to show are left open, so labels start empty and the fish hidden. Sounds hang
 * on events of the overlay or the dialog. BuildSomethingNew gets its dialog and sorting from the
 * caller, so one layout can serve more than one dialog.
 */
#include "engine/anim/skeleton.h"
#include "engine/render/particle_system.h"
#include "lobby/dialogs/new_character_dialog.h"
#include "lobby/dialogs/something_new_item.h"
#include "lobby/templates/builders.h"
#include "lobby/widgets/layout_helpers.h"

namespace game {
namespace {

// Three cards take 864 of the grid's 960 units and leave 96 for gaps; a fourth would need 1152 and
// goes to the next row.
constexpr Vec2 kItemSize{288.f, 348.f};
// Three rows of cards are 1044 high before gaps, within this limit, while a fourth row brings them
// to 1392 and past it.
constexpr float kItemsMaxHeight = 1180.f;
constexpr Color kNight = kit::kDim.WithAlpha(0.88f);

void BuildNewItem(Object& root) {
  ui::RectOf(root).Centered(kItemSize);
  auto& item = root.Add<SomethingNewItem>();
  kit::Card(root, "Card", kit::CardLook::Gold);
  // Set before the water picture is made, because that picture takes its first sprite from this
  // field.
  item.defaultBg = "meta/book_bg";
  const auto water = kit::Picture(root, "Water", item.defaultBg).At(Anchor::Top, {0, -24}, Vec2(240));
  item.bgImg = water;
  item.iconImg = kit::Icon(water, "Icon", {}).Stretch(14);
  item.nameTxt = kit::Label(root, "Name", {}, kit::Ink(38)).AlongBottom(64, 20, 18);
  kit::Badge(root, "New", "common.new").CenterAt(Anchor::TopRight, {-44, -8});
}

void PlayOnShow(const kit::Widget<ui::ViewContainer>& overlay, SoundDefine sound) {
  overlay->onShow.Add(SoundTrigger::OnCall(overlay, sound), &SoundTrigger::PlayWithEvent);
}

}  // namespace

void BuildSomethingNew(Object& root, SomethingNewDialog& dialog, engine::Sorting sorting) {
  // The overlay's own colour is fully transparent. The visible darkness is the wash inside the
  // stage, so that it fades together with the canvas group.
  const auto overlay = kit::Overlay(root, kNight.WithAlpha(0.f), sorting);
  PlayOnShow(overlay, SoundDefine::sfxFeatureUnlocked);

  // All of this fades at the tap, and leaves the cards over the lobby.
  const auto stage = kit::Box(root, "Stage");
  dialog.canvasGroup = stage.Add<ui::CanvasGroup>();
  kit::Wash(stage, "Night", kNight);
  kit::Rays(stage, 1400, kit::kGold.WithAlpha(0.55f)).At(Anchor::Center, {0, -40});
  const auto glow =
      kit::Picture(stage, "Glow", "ui/glow").At(Anchor::Center, {0, -40}).Tint(kit::kGold.WithAlpha(0.5f));
  glow.GetObject().SetLocalScale(2.f);
  Headline(stage, "lobby.something_new", 700);

  // A child of the root and not of the stage, which keeps the cards out of the canvas group's
  // fade.
  const auto holder = kit::Box(root, "Cards").At(Anchor::Center, {0, -40}, {});
  overlay->Animate(holder, ui::Transition::Pop());
  const auto grid = kit::Grid(holder, "Items", kItemSize, 0, 36).At(Anchor::Center, {}, {960, kItemSize.y});
  grid->FitHeight();
  grid.Add<ShrinkToHeight>(kItemsMaxHeight);
  // FitHeight lets the grid grow with its cards, so the glow takes its size from the grid instead
  // of a fixed one.
  auto& follow = glow.Add<UISizeDeltaConstraint>();
  follow.thisRect = glow;
  follow.target = grid;

  dialog.itemParent = grid;
  dialog.itemSample = {"UI/SomethingNewItem", BuildNewItem};
  dialog.tapToContinueBtn = TapToContinue(stage).OnClick(dialog, &SomethingNewDialog::TapToContinueBtnHandle);
  dialog.onAnimComplete.Add(SoundTrigger::OnCall(root, SoundDefine::sfxGetFeature), &SoundTrigger::PlayWithEvent);
}

void BuildSomethingNewDialog(Object& root) {
  BuildSomethingNew(root, root.Add<SomethingNewDialog>(), kit::kDialogSorting);
}

void BuildNewCharacterDialog(Object& root) {
  constexpr Vec2 kFishPlace{0.f, 190.f};
  auto& dialog = root.Add<NewCharacterDialog>();
  const auto overlay = kit::Overlay(root, Color::Hex(0x0b2a55, 0.97f));
  PlayOnShow(overlay, SoundDefine::ambApplause);
  const auto stage = kit::Box(root, "Stage");
  overlay->Animate(stage, ui::Transition::Pop());

  // The content starts hidden, and everything below hangs from it, the confetti and the tap area
  // included.
  const auto anchor = kit::Box(stage, "Content").Hidden();
  dialog.anchor = anchor;
  dialog.objectDisable = {anchor};
  kit::Icon(anchor, "Glow", "ui/glow", 1700).At(Anchor::Center, kFishPlace).Tint(Color::Hex(0x3fa9f5, 0.7f));
  kit::Rays(anchor, 1200).At(Anchor::Center, kFishPlace);
  // The two lists are filled in step, so a name's index is also its picture's: "mango" is at 2 in
  // both. All the fish share one place, which is why each starts hidden.
  for (const std::string_view fish : kPlayableFish) {
    const auto picture = LiveFish(anchor, fish, 500).At(Anchor::Center, kFishPlace).Hidden();
    picture.Add<kit::Bob>(Vec2(0, 28), 2.6f);
    dialog.nameCharacter.emplace_back(fish);
    dialog.characterUI.push_back(picture);
  }
  Object& confetti = engine::ParticleSystem::AttachToInterface(anchor, "confetti").GetObject();
  overlay->onShow.Add(confetti, [&confetti] { confetti.SetActive(true); });

  Headline(anchor, "lobby.new_character", 700);
  dialog.nameFishTxt =
      kit::Label(anchor, "Name", {}, kit::Outlined(112, kit::kGold)).CenterAt(Anchor::Center, {0, -250}, {940, 140});
  dialog.infomationTxt = kit::Label(anchor, "About", {}, kit::Outlined(46))
                             .CenterAt(Anchor::Center, {0, -490}, {880, 300})
                             .Align(Anchor::Top);
  // The tap hides the dialog directly, whereas the cards' dialog has a handler of its own.
  dialog.tapToContinueBtn = TapToContinue(anchor).OnClick(dialog, &View::Hide);
}

}  // namespace game
