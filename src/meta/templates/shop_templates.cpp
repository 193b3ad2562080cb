/*
 * Builds the shop dialog, with a boosters page and a treasure page behind two tabs, and offers its
 * booster cell, detail panel and list as pieces for reuse. On the boosters page the detail panel
 * is made before the list, because the list's group keeps a reference to it. On the treasure page
 * one AdQuantityItem ties together the ad button, the claim button, the progress bar and a
 * full-screen chest. That chest hangs on the dialog's root, and its onPresented event leads back
 * to the same item.
 */
#include "meta/templates/shop_templates.h"

#include "data/database.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/sound_trigger.h"
#include "foundation/view/ui_view_id.h"
#include "meta/shop/booster_item.h"
#include "meta/shop/detail_booster.h"
#include "meta/shop/shop_booster_group.h"
#include "meta/shop/shop_dialog.h"
#include "meta/templates/widget_parts.h"
#include "meta/treasure/ad_quantity_item.h"
#include "meta/treasure/treasure_anim.h"

namespace game {
namespace {

constexpr Vec2 kCellSize{200.f, 232.f};
constexpr int kCellsPerRow = 4;
// Also part of the row height that the booster group works with, so grid and group stay in step
// when it changes.
constexpr float kCellGap = 16.f;
constexpr int kAmountStep = 1;
constexpr int kAmountBigStep = 10;

// Returns the water background with the icon as its child; callers keep the background itself and
// reach the icon through Image(). The icon takes 78% of the size, about 128 units in a cell's 164.
kit::Widget<ui::Image> BoosterPicture(Object& parent, std::string name, float size) {
  const auto water = kit::Picture(parent, std::move(name), "meta/book_bg").Sized(Vec2(size));
  kit::Icon(water, "Icon", {}, size * 0.78f).CenterAt(Anchor::Center);
  return water;
}

}  // namespace

// `item` may live on another object than the button made here; in the shop it sits on the button's
// parent. With `withName` false its nameTxt is left untouched.
void AddBoosterCell(Object& parent, std::string name, BoosterItem& item, bool withName) {
  const auto cell = kit::BlankButton(parent, std::move(name), kCellSize).OnClick(item, &BoosterItem::SelectedBtnHandle);
  Object& face = cell.Child("Face");
  kit::Card(face, "Card", kit::CardLook::Raised);
  const auto water = BoosterPicture(face, "Water", 164).At(Anchor::Top, {0, -14});
  item.bgImg = water;
  item.boosterIconImg = water.Image();
  // The label just fits under the picture: the picture ends at 14 + 164 = 178 from the top, and
  // the label starts at 232 - 10 - 44 = 178.
  if (withName) item.nameTxt = kit::Label(face, "Name", {}, kit::Ink(30)).AlongBottom(44, 10, 10);
  item.lockObj = kit::Icon(face, "Lock", "ui/lock", 72).At(Anchor::TopRight, {-8, -8}).Hidden();
  item.selectObj = kit::Selection(cell).Hidden();
}

// The component is added to `parent` itself and returned by reference, ready to be passed to
// AddBoosterList.
DetailBooster& AddDetailBooster(Object& parent, bool isInventory) {
  auto& detail = parent.Add<DetailBooster>();
  detail.instockContentLocalize = "shop.in_stock";
  detail.contentWatchAdBtnLocalize = "shop.free";
  detail.cannotBuyColor = Color::Hex(0xffb8b0);
  detail.canBuyColor = Color();

  const auto column = kit::Column(parent, "Detail", 12).Stretch({24, 20, 24, 20});
  const auto top = kit::Row(column, "Top", 24).High(260);
  const auto picture = kit::Box(top, "Picture").Sized(Vec2(240));
  const auto water = BoosterPicture(picture, "Water", 240);
  detail.bgImg = water;
  detail.detailIconImg = water.Image();
  detail.lockObj = kit::Icon(picture, "Lock", "ui/lock", 96).At(Anchor::TopRight).Hidden();

  const auto words = kit::Column(top, "Words", 8).Flexible();
  detail.nameBoosterTxt = kit::Label(words, "Name", {}, kit::Ink(54)).High(72).Align(Anchor::Left);
  detail.descriptionBoosterTxt =
      kit::Label(words, "Description", {}, kit::Ink(36, kit::kSoftInk)).High(124).Align(Anchor::TopLeft);
  detail.instockTxt = kit::Label(words, "InStock", {}, kit::Ink(40)).High(52).Align(Anchor::Left);

  const auto buy = kit::Row(column, "Buy", 12).High(144);
  // The click handler copies `step`, which ends with this call, but refers to `detail`, which
  // stays in the tree. One method serves both directions: "Less" passes -1 and "More" passes 1.
  const auto stepper = [&](std::string name, std::string_view icon, int step) {
    kit::RoundButton(buy, std::move(name), icon, kit::Hue::Purple, 112).OnClick(detail, [&detail, step] {
      detail.IncreaseAmountIF(step);
    });
  };
  stepper("Less", "ui/icon_minus", -kAmountStep);
  const auto field = kit::TextField(buy, "Amount", {170, 112});
  // One digit more than the largest amount, so that typing past it ends at the largest rather than at a tenth.
  field->characterLimit = 5;
  // The typed text is ignored here, because ValidateAmountIF takes no argument and `detail` has
  // its own reference to the field, set on the next line.
  field->onEndEdit.Add(detail, [&detail](const std::string&) { detail.ValidateAmountIF(); });
  detail.amountIF = field;
  stepper("More", "ui/icon_plus", kAmountStep);
  const auto ten = kit::RoundButton(buy, "Ten", {}, kit::Hue::Purple, 112).OnClick(detail, [&detail] {
    detail.IncreaseAmountIF(kAmountBigStep);
  });
  // The caption is made from the constant, here "+10", so it can't drift from the step the button
  // applies.
  kit::Value(ten.Child("Face"), "Label", fmt::format("+{}", kAmountBigStep), kit::Outlined(40)).Stretch({8, 14, 8, 6});
  const auto price = kit::PriceButton(buy, "BuyButton").Flexible();
  // Tracking runs before the purchase, so it sees the state from before the buy and is called on
  // each click, whatever the purchase comes to.
  price.OnClick(detail, [&detail, isInventory] {
    detail.BuyBoosterTracking(isInventory);
    detail.BuyBooster();
  });
  detail.btnBuy = price;
  detail.btnBuyImg = price.Child("Face").Get<ui::Image>();
  detail.priceBoosterTxt = price.Text("Price");
  detail.shiningBtnBuyObj = kit::Box(price, "Shine").Hidden();

  const auto free = kit::Box(column, "FreeBooster").High(132);
  // This is the whole row, so hiding it takes the ad button and its sparkle away together.
  detail.btnAdsObj = free;
  const auto ad = kit::AdButton(free, "Watch", {}).CenterAt(Anchor::Center, {}, {520, 132});
  ad.OnClick(detail, &DetailBooster::BuyBoosterAds);
  detail.btnAds = ad;
  detail.btnAdsImg = ad.Child("Face").Get<ui::Image>();
  detail.iconAdsImg = ad.Image();
  detail.timeCdAds = ad.Text();
  const auto shine = kit::Icon(free, "Shine", "ui/sparkle", 72).CenterAt(Anchor::Center, {250, 50});
  shine.Add<kit::Pulse>(0.3f, 1.f);
  detail.shiningBtnAdsObj = shine;
  return detail;
}

// Calls `makeItem` once for each configured booster, before returning, so the callback may safely
// refer to the caller's locals. The items are stored in the order they are made, and an empty
// configuration gives an empty grid.
ShopBoosterGroup& AddBoosterList(Object& parent, DetailBooster& detail, bool isShop,
                                 const std::function<BoosterItem&(Object&)>& makeItem) {
  const auto grid = kit::ScrollGrid(parent, "Boosters", kCellSize, kCellsPerRow, kCellGap);
  auto& group = grid.Add<ShopBoosterGroup>();
  group.isShop = isShop;
  group.detailBooster = detail;
  group.boosterContent = grid->Content();
  // One line is a cell and the gap after it, 232 + 16 = 248 units; both numbers must match the
  // grid made above.
  group.boosterHeightEachLine = kCellSize.y + kCellGap;
  group.boosterAmountEachLine = kCellsPerRow;
  const std::size_t cells = Database::boosterProductConfig()->boosterConfig.size();
  for (std::size_t i = 0; i < cells; ++i) group.boosterItems.emplace_back(makeItem(grid->Content()));
  return group;
}

namespace {

void AddBoosterPage(Object& page) {
  // The height is exactly what the detail panel needs: rows of 260, 144 and 132, two gaps of 12
  // and insets of 20 at top and bottom make 600. The list card starts 24 below it.
  const auto detailCard = kit::Card(page, "DetailCard", kit::CardLook::Sunken).AlongTop(600);
  DetailBooster& detail = AddDetailBooster(detailCard, /*isInventory=*/false);
  const auto listCard = kit::Card(page, "ListCard", kit::CardLook::Slot).Stretch({0, 0, 0, 624});
  // Serves only to name the holders "Cell0", "Cell1" and so on. Capturing it by reference is fine
  // because the list is filled before AddBoosterList returns.
  int index = 0;
  AddBoosterList(listCard, detail, /*isShop=*/true, [&index](Object& content) -> BoosterItem& {
    Object& holder = kit::Box(content, fmt::format("Cell{}", index++));
    auto& item = holder.Add<BoosterItem>();
    AddBoosterCell(holder, "Button", item, /*withName=*/true);
    return item;
  });
}

// Prepares the hidden screen that presents the big reward. `treasure` keeps the screen so it can
// show it, and TreasureAnim keeps the chest, the animation and the tap area. When the presentation
// is over, onPresented calls BigRewardHandle on `treasure`.
void AddFullScreenTreasure(Object& root, AdQuantityItem& treasure) {
  const auto screen = kit::Box(root, "TreasureShow").Hidden();
  auto& show = screen.Add<TreasureAnim>();
  SoundTrigger::OnShow(screen, SoundDefine::sfxTreasureAppear);
  treasure.fullScreenAnimBigRewardObj = screen;
  kit::Wash(screen, "Dim", kit::kDim.WithAlpha(0.97f))->BlockTouches();
  kit::Rays(screen, 1300).CenterAt(Anchor::Center, {0, 80});
  const auto chest = kit::Icon(screen, "Chest", "meta/chest_open", 560).CenterAt(Anchor::Center, {0, 80});
  kit::Label(screen, "Title", "shop.treasure_won", kit::Outlined(80, kit::kGold))
      .CenterAt(Anchor::Center, {0, 520}, {960, 120});
  const auto reward =
      kit::Amount(screen, "Reward", "meta/coins_large", kit::Outlined(96)).CenterAt(Anchor::Center, {0, -330});
  show.treasureObj = chest;
  // The Refs are captured by value because this function's locals are gone when the animation
  // runs.
  show.treasureAnim = [chest = Ref<Object>(chest), reward = Ref<ui::Text>(reward),
                       treasure = Ref<AdQuantityItem>(treasure)] {
    // The shop outlives a change of the ad rules: the chest shows what this claim pays.
    reward->SetText(std::to_string(treasure->quantityData.bigReward));
    // Each run starts small again, since the one before left the chest at full size. OutBack then
    // carries it a little past 1 before it settles.
    chest->SetLocalScale(0.2f);
    return Tween::Scale(chest, 1.f, 0.6f).Ease(Ease::OutBack).RealTime();
  };
  const auto tap = kit::TapArea(screen, "TapToContinue").OnClick(show, &TreasureAnim::TapToContinueBtnHandle);
  kit::Label(tap, "Hint", "common.tap_to_continue", kit::Outlined(48)).CenterAt(Anchor::Bottom, {0, 140}, {900, 80});
  show.tapToContinueObj = tap;
  show.onPresented.Add(treasure, &AdQuantityItem::BigRewardHandle);
}

void AddTreasurePage(Object& page, Object& root) {
  auto& treasure = page.Add<AdQuantityItem>();
  treasure.contentDescriptLocalize = "shop.treasure_description";
  treasure.contentWatchAdBtnLocalize = "shop.watch";

  const auto card = kit::Card(page, "TreasureCard", kit::CardLook::Sunken);
  const auto column = kit::Column(card, "Column", 28).Stretch({32, 40, 32, 40});
  kit::Label(column, "Title", "shop.treasure_title", kit::Ink(60)).High(84);
  const auto stage = kit::Box(column, "Stage").High(520);
  // Clips the rays, which are 700 across in a stage 520 high and would otherwise reach 90 units
  // past it above and below.
  stage.Add<ui::Mask>();
  kit::Rays(stage, 700).CenterAt(Anchor::Center);
  kit::Icon(stage, "Chest", "meta/chest", 420).CenterAt(Anchor::Center).Add<kit::Bob>();
  const auto glow = kit::Icon(stage, "Ready", "ui/glow", 520).CenterAt(Anchor::Center).Tint(kit::kGold).Hidden();
  glow.Add<kit::Pulse>(0.12f, 1.2f);
  treasure.animBigRewardObj = glow;

  treasure.descriptTxt = kit::Paragraph(column, "Description", {}, kit::Ink(44));
  const auto big = kit::Row(column, "BigReward", 16).High(96);
  kit::Spacer(big);
  kit::Label(big, "Caption", "shop.treasure_big", kit::Ink(44, kit::kSoftInk)).FitWidth();
  treasure.bigRewardTxt = kit::Amount(big, "Amount", "ui/coin", kit::Ink(56));
  kit::Spacer(big);

  const auto track = kit::Bar(column, "Track", kit::BarLook::Gold, {720, 64});
  treasure.slider = track;
  treasure.progressSliderTxt = track.Text();

  const auto buttons = kit::Box(column, "Buttons").High(152);
  const auto watch = kit::AdButton(buttons, "Watch", "shop.watch").CenterAt(Anchor::Center, {}, {560, 152});
  watch.OnClick(treasure, &AdQuantityItem::WatchAdBtnHandle);
  treasure.watchAdBtn = watch;
  treasure.watchAdContentTxt = watch.Text();
  // Takes the same place as the ad button and starts hidden; `treasure` holds both, as only one of
  // them should show at a time.
  const auto claim = kit::Button(buttons, "Claim", "shop.claim").CenterAt(Anchor::Center, {}, {560, 152}).Hidden();
  claim.Add<kit::Pulse>(0.05f, 1.f);
  claim.OnClick(treasure, &AdQuantityItem::ClaimBigRewardBtnHandle);
  treasure.claimBigRewardBtn = claim;

  // Given the root rather than the page, so that the chest can cover the whole dialog.
  AddFullScreenTreasure(root, treasure);
}

void BuildShopDialog(Object& root) {
  auto& dialog = root.Add<ShopDialog>();
  const auto frame = kit::DialogFrame(root, "shop.title", {1000, 1560});
  frame.panel.CenterAt(Anchor::Center, {0, -60});
  kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);

  const auto tabs = kit::TabBar(frame.body, "Tabs");
  dialog.toggleGroup = *tabs;
  const auto boosters = kit::Tab(tabs, "BoostersTab", "shop.boosters");
  const auto treasure = kit::Tab(tabs, "TreasureTab", "shop.treasure");
  const auto pages = kit::Box(frame.body, "Pages").Stretch({0, 0, 0, 132});
  const auto boosterPage = kit::Box(pages, "BoosterPage");
  // Both pages fill the same area, so the second one starts hidden to match the tab that comes
  // first.
  const auto treasurePage = kit::Box(pages, "TreasurePage").Hidden();
  AddBoosterPage(boosterPage);
  AddTreasurePage(treasurePage, root);
  const auto marker = TabMarker(frame.body, *tabs);
  ShowPageWithTab(boosters, boosterPage, marker);
  ShowPageWithTab(treasure, treasurePage, marker);
}

}  // namespace

void RegisterShop(Catalog& catalog) {
  // The id is written in full, since ShopDialog alone would name the class here.
  catalog.AddTemplate(UIViewId::Path(UIViewId::Dialogs::ShopDialog), BuildShopDialog);
}

}  // namespace game
