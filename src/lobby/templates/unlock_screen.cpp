/*
 * Builds the lobby variant that introduces the fish book, the bag and the daily gift.
 * BuildFeatureUnlockView lays out the ordinary lobby first, because the later steps need its
 * buttons. Each of the three features then gets a component on the root and a pop-up whose icon is
 * bound for a place in the lobby; the fish book and the bag also get a spotlight and a tutorial
 * dialog. The builders only create and connect: the steps run in the view and the feature
 * components, through the references and handlers set here.
 */
#include "engine/render/particle_system.h"
#include "engine/ui/inverse_mask.h"
#include "engine/ui/pointer.h"
#include "lobby/dialogs/something_new_dialog.h"
#include "lobby/features/inverse_mask_anim.h"
#include "lobby/features/lobby_feature_fish.h"
#include "lobby/features/lobby_feature_inventory.h"
#include "lobby/features/unlock_feature_tutorial.h"
#include "lobby/screen/lobby_fish_feature_unlock_view.h"
#include "lobby/templates/builders.h"
#include "lobby/widgets/layout_helpers.h"

namespace game {
namespace {

using UnlockView = LobbyFishFeatureUnlockView;

constexpr Color kBackdrop = Color::Hex(0x0b2a55);
// Shared by the light and the icon, so that the rays stay centred behind the icon when this is
// moved.
constexpr Vec2 kIconPlace{0.f, 130.f};

/// The pop-up for `button`, with the texts "unlock.<topic>" and "unlock.<topic>_about".
kit::Widget<UnlockFeatureTutorial> UnlockPopUp(Object& root, std::string name, std::string_view topic,
                                               const kit::Widget<ui::Button>& button, Object& slot) {
  // Builds a hidden, full-screen pop-up in two layers. The content holds the decor (light,
  // headline, texts and the control for going on) and, beside it, the icon that is to move. The
  // caller stores the returned widget in its feature component.
  const auto screen = kit::Make<UnlockFeatureTutorial>(root, std::move(name), {}).Stretch().Hidden();
  UnlockFeatureTutorial& popUp = *screen;
  screen.Add<ui::PointerTrigger>();
  popUp.bg = kit::Wash(screen, "Backdrop", kBackdrop);
  const auto content = kit::Box(screen, "Content");
  popUp.activeObj = content;

  const auto decor = kit::Box(content, "Decor");
  SoundTrigger::OnShow(decor, SoundDefine::sfxFeatureUnlocked);
  const auto light = kit::Box(decor, "Light").CenterAt(Anchor::Center, kIconPlace, {});
  auto& scaler = light.Add<BgScaler>();
  scaler.targetRectTransform = light;
  scaler.referenceResolution = {1080.f, 1920.f};
  kit::Icon(light, "Glow", "ui/glow", 1700).Tint(Color::Hex(0x3fa9f5, 0.7f));
  kit::Rays(light, 1200);
  engine::ParticleSystem::AttachToInterface(light, "sparkles").GetObject().SetLocalScale(2.5f);
  Headline(decor, "unlock.title", 660);
  kit::Label(decor, "Name", fmt::format("unlock.{}", topic), kit::Outlined(96, kit::kGold))
      .CenterAt(Anchor::Center, {0, -280}, {940, 130});
  kit::Label(decor, "About", fmt::format("unlock.{}_about", topic), kit::Outlined(48))
      .CenterAt(Anchor::Center, {0, -460}, {860, 200})
      .Align(Anchor::Top);
  TapToContinue(decor).OnClick(popUp, &UnlockFeatureTutorial::TapToContinueBtnHandle);
  // The icon is a sibling of the decor, not its child, so switching the decor off leaves the icon
  // standing.
  popUp.objsEnable = {decor};

  // The icon borrows the sprite of the lobby button, so the picture in the pop-up is the one the
  // player finds on the button afterwards.
  popUp.animMoveObj = kit::Icon(content, "Icon", button.Image().GetSprite().Name(), 440).At(Anchor::Center, kIconPlace);
  // The place and the button are given apart: the slot says where the icon goes, the button is
  // what it stands for.
  popUp.destination = ui::RectOf(slot);
  popUp.destinationGroup = button;
  popUp.OnAnimComplete.Add(SoundTrigger::OnCall(screen, SoundDefine::sfxUnlock), &SoundTrigger::PlayWithEvent);
  return screen;
}

template <class Feature>
void ShareButtons(Feature& feature, const LobbyButtons& buttons) {
  // A template because it relies on field names alone: a feature passed here needs these four
  // members, whatever its type.
  feature.shopBtn = buttons.shop;
  feature.inventoryFeature = buttons.inventory;
  feature.fishBookFeature = buttons.fishBook;
  feature.playBtn = buttons.play;
}

/// The dark cover of a tutorial, with its four holes, each the size of the control it closes in on, and the hands
/// that point there. Above the tutorial's dialog; all hidden.
struct Spotlight {
  Ref<Object> cover;
  // Holes and hands run in parallel: the same index in both belongs to the same step, and callers
  // unpack them in step order.
  std::array<Ref<InverseMaskAnim>, 4> holes;
  std::array<Ref<Object>, 4> hands;
};

Spotlight BuildSpotlight(Object& root, std::string name, const std::array<Vec2, 4>& holeSizes) {
  Object& layer = root.AddChild(std::move(name));
  // The layer has a canvas with its own sorting, which sets the cover and the hands above the
  // tutorial's dialog whatever the order of the children.
  kit::Canvas(layer, kSpotlightSorting);
  const auto cover = kit::Make<ui::InverseMask>(layer, "Cover", {}, kit::kDim).Stretch().Hidden();
  Spotlight spotlight{.cover = cover};
  for (std::size_t i = 0; i < holeSizes.size(); ++i) {
    const auto hole = kit::Box(cover, fmt::format("Hole{}", i + 1)).At(Anchor::Center, {}, holeSizes[i]).Hidden();
    // The mask has to know its holes besides having them as children, so each is added to its list
    // in step order.
    cover->holes.push_back(hole);
    spotlight.holes[i] = hole.Add<InverseMaskAnim>();
  }
  // The hands hang on the layer and not on the cover, so a hand can be shown or hidden without
  // regard to the cover's state. Names count from 1, as those of the holes do: index 0 gives
  // "Hand1".
  for (std::size_t i = 0; i < holeSizes.size(); ++i) {
    const auto hand = kit::Hand(layer);
    hand.GetObject().SetName(fmt::format("Hand{}", i + 1));
    spotlight.hands[i] = hand.Hidden();
  }
  return spotlight;
}

}  // namespace

void BuildFeatureUnlockView(Object& root) {
  auto& view = root.Add<UnlockView>();
  // Has to come first: the pop-ups, spotlights and shared buttons below all take their references
  // from this layout.
  const LobbyButtons buttons = BuildLobbyLayout(root, view);
  view.shopBtn = buttons.shop;
  view.fishBookFeature = buttons.fishBook.OnClick(view, &UnlockView::Step1HandTutFeatureFish);
  view.inventoryFeature = buttons.inventory.OnClick(view, &UnlockView::Step1TutFeatureInventory);

  auto& fish = root.Add<LobbyFeatureFish>();
  view.featureFish = fish;
  ShareButtons(fish, buttons);
  fish.unlockFishFeature = UnlockPopUp(root, "UnlockFishBook", "book", buttons.fishBook, *view.fishBookPoint);
  fish.fishStoreBtn = buttons.fishBook;
  // The four sizes follow the steps: the lobby button with 90 units to spare, a fish in the book,
  // the claim button, the close button. A changed step needs its size changed at the same index.
  const Spotlight fishSpot =
      BuildSpotlight(root, "FishBookSpotlight", {Vec2(kSideButtonSize + 90), Vec2(240), {400, 230}, Vec2(220)});
  fish.invertMask = fishSpot.cover;
  // std::tuple_cat turns the array into a tuple, which std::tie can assign to separate fields. The
  // match is by position alone, so a swapped field would compile and open the wrong hole.
  std::tie(fish.inverseMask1, fish.inverseMask2, fish.inverseMask3, fish.inverseMask4) = std::tuple_cat(fishSpot.holes);
  std::tie(fish.handTutFishStoreBtnObj, fish.handTutFishItemObj, fish.handTutClaimFishItemObj,
           fish.handTutCloseBtnObj) = std::tuple_cat(fishSpot.hands);
  // The first hole closes in on a button of the lobby itself, not on a part of the tutorial's
  // dialog, so its point can be set before that dialog is built.
  fish.inverseMask1Point = buttons.fishBook;
  BuildFishBookTutorial(root, fish);
  fish.onTutorialComplete.Add(view, &UnlockView::FishFeatureCompleted);

  auto& inventory = root.Add<LobbyFeatureInventory>();
  view.featureInventory = inventory;
  ShareButtons(inventory, buttons);
  inventory.unlockInventoryFeature =
      UnlockPopUp(root, "UnlockInventory", "bag", buttons.inventory, *view.inventoryPoint);
  inventory.inventoryBtn = buttons.inventory;
  // The same scheme as for the fish book, with holes two and three of equal size, 260 units
  // square.
  const Spotlight bagSpot =
      BuildSpotlight(root, "InventorySpotlight", {Vec2(kSideButtonSize + 90), Vec2(260), Vec2(260), Vec2(220)});
  inventory.inverseMask = bagSpot.cover;
  std::tie(inventory.inverseMask1, inventory.inverseMask2, inventory.inverseMask3, inventory.inverseMask4) =
      std::tuple_cat(bagSpot.holes);
  std::tie(inventory.handTutInventoryBtnObj, inventory.handTutSlotItemEquipObj, inventory.handTutChooseBoosterItemObj,
           inventory.handTutCloseBtnObj) = std::tuple_cat(bagSpot.hands);
  inventory.inverseMask1Point = buttons.inventory;
  BuildInventoryTutorial(root, inventory, view);

  // The gift has neither spotlight nor tutorial dialog: its component needs just the button and
  // the pop-up.
  auto& gift = root.Add<LobbyFeatureDailyReward>();
  view.featureDailyReward = gift;
  gift.dailyRewardFeature = buttons.dailyGift;
  // The icon flies to the parent of the reward group rather than to a point of its own, so the
  // group must already have its place in the layout.
  const auto giftPopUp =
      UnlockPopUp(root, "UnlockDailyGift", "gift", buttons.dailyGift, *view.dailyRewardGroup->Parent());
  gift.unlockDailyRewardFeature = giftPopUp;
  // The group's glow lights up just before the icon lands in it.
  giftPopUp.Child("Continue").Get<ui::Button>()->OnClick(view, &UnlockView::DelayUnlockDailyRewardGroup);

  Object& panel = root.AddChild("SomethingNewDialog");
  auto& somethingNew = panel.Add<SomethingNewDialogTutorial>();
  BuildSomethingNew(panel, somethingNew, kTutorialDialogSorting);
  // These are the same two points that the fish book's and the bag's pop-ups have as destinations.
  somethingNew.fishBookPoint = view.fishBookPoint;
  somethingNew.inventoryPoint = view.inventoryPoint;
  view.somethingNew = somethingNew;
  panel.SetActive(false);
}

}  // namespace game
