#include "engine/render/particle_system.h"
#include "engine/ui/pointer.h"
#include "lobby/dialogs/something_new_dialog.h"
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
constexpr Vec2 kIconPlace{0.f, 130.f};

/// The pop-up for `button`, with the texts "unlock.<topic>" and "unlock.<topic>_about".
kit::Widget<UnlockFeatureTutorial> UnlockPopUp(Object& root, std::string name, std::string_view topic,
                                               const kit::Widget<ui::Button>& button, Object& slot) {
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
  popUp.objsEnable = {decor};

  popUp.animMoveObj = kit::Icon(content, "Icon", button.Image().GetSprite().Name(), 440).At(Anchor::Center, kIconPlace);
  popUp.destination = ui::RectOf(slot);
  popUp.destinationGroup = button;
  popUp.OnAnimComplete.Add(SoundTrigger::OnCall(screen, SoundDefine::sfxUnlock), &SoundTrigger::PlayWithEvent);
  return screen;
}

void ShareButtons(SpotlightFeature& feature, const LobbyButtons& buttons) {
  feature.shopBtn = buttons.shop;
  feature.inventoryFeature = buttons.inventory;
  feature.fishBookFeature = buttons.fishBook;
  feature.playBtn = buttons.play;
}

}  // namespace

void BuildFeatureUnlockView(Object& root) {
  auto& view = root.Add<UnlockView>();
  const LobbyButtons buttons = BuildLobbyLayout(root, view);
  view.shopBtn = buttons.shop;
  view.fishBookFeature = buttons.fishBook.OnClick(view, &UnlockView::Step1HandTutFeatureFish);
  view.inventoryFeature = buttons.inventory.OnClick(view, &UnlockView::Step1TutFeatureInventory);

  auto& fish = root.Add<LobbyFeatureFish>();
  view.featureFish = fish;
  ShareButtons(fish, buttons);
  fish.unlockFishFeature = UnlockPopUp(root, "UnlockFishBook", "book", buttons.fishBook, *view.fishBookPoint);

  auto& inventory = root.Add<LobbyFeatureInventory>();
  view.featureInventory = inventory;
  ShareButtons(inventory, buttons);
  inventory.unlockInventoryFeature =
      UnlockPopUp(root, "UnlockInventory", "bag", buttons.inventory, *view.inventoryPoint);

  auto& gift = root.Add<LobbyFeatureDailyReward>();
  view.featureDailyReward = gift;
  gift.dailyRewardFeature = buttons.dailyGift;
  const auto giftPopUp =
      UnlockPopUp(root, "UnlockDailyGift", "gift", buttons.dailyGift, *view.dailyRewardGroup->Parent());
  gift.unlockDailyRewardFeature = giftPopUp;
  // The group's glow lights up just before the icon lands in it.
  giftPopUp.Child("Continue").Get<ui::Button>()->OnClick(view, &UnlockView::DelayUnlockDailyRewardGroup);

  Object& panel = root.AddChild("SomethingNewDialog");
  auto& somethingNew = panel.Add<SomethingNewDialogTutorial>();
  BuildSomethingNew(panel, somethingNew, kTutorialDialogSorting);
  somethingNew.fishBookPoint = view.fishBookPoint;
  somethingNew.inventoryPoint = view.inventoryPoint;
  view.somethingNew = somethingNew;
  panel.SetActive(false);
}

}  // namespace game
