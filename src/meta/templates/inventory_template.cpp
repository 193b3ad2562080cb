/*
 * Builds the bag: a row of slots, a detail card, a scrolling grid of boosters and a few hidden
 * icons for flight. BuildBag fills an AreaDialog that its caller owns and hands back the parts a
 * caller may want to change, while BuildAreaDialog is the plain use that ignores them. The order
 * inside BuildBag matters: the booster group shares the dialog's detail card, so the card comes
 * before the list, and the group copies the dialog's cells, so they are built before the copy.
 */
#include "data/database.h"
#include "meta/inventory/area_dialog.h"
#include "meta/inventory/booster_equiped_toggle.h"
#include "meta/shop/detail_booster.h"
#include "meta/shop/shop_booster_group.h"
#include "meta/templates/player_dialogs.h"

namespace game {
namespace {

/// A small video button: a narrower icon leaves its word, or its countdown, room to be read.
void FitAdWords(const kit::Widget<ui::Button>& button, float iconWidth) {
  button.Image().GetRect().AlongLeft(iconWidth);
  // The words start 4 units after the icon: an icon 56 wide gives a left inset of 60.
  button.Text().GetRect().Stretch({iconWidth + 4, 0, 0, 0});
  button.Text().SetSize(34).NoWrap();
}

// Counts the slot that an ad opens, which is the last one; the others are plain.
constexpr int kSlots = 3;
constexpr Vec2 kSlotSize{240.f, 240.f};
constexpr Vec2 kCellSize{196.f, 236.f};
constexpr int kCellsPerRow = 4;
// One cell's height and the gap below it, 236 + 16. The group is given this as the height of a
// line, so it has to change together with kCellSize and the grid's spacing.
constexpr float kRowHeight = 252.f;
constexpr int kFlyIcons = 3;

// Shared by the plain slot and the ad slot. The Toggle type must offer `toggle`, `snapTrans` and
// ChooseEquipSlot. The slot's icon is also appended to the dialog's list, so the slots have to be
// built in index order for a position there to match a slot.
template <class Toggle>
Toggle& BuildSlot(Object& parent, ui::ToggleGroup& group, AreaDialog& dialog, int index) {
  const auto choice = kit::Choice(parent, fmt::format("Slot{}", index + 1), group, kSlotSize);
  auto& slot = choice.template Add<Toggle>();
  slot.toggle = choice;
  Object& face = choice.Child("Face");
  const auto look = kit::Box(face, "Look");
  kit::Card(look, "Card", kit::CardLook::Slot);
  kit::Icon(look, "Empty", "ui/icon_plus", 96).Tint(kit::kSoftInk.WithAlpha(0.5f));
  // Starts without a sprite and hidden, which leaves the plus sign visible for an empty slot.
  const auto icon = kit::Icon(look, "Booster", {}, 0).Stretch(24).Hidden();
  slot.snapTrans = icon;
  dialog.slotsBoosterEquip.push_back(icon);
  // The chosen slot's frame goes round the card and under the slot's number.
  choice.Child("Selection").SetParent(look, false);
  kit::Badge(look, "Number", {}, kit::Hue::Blue)->SetText(std::to_string(index + 1));
  // The new state is dropped, so ChooseEquipSlot runs on each change the toggle reports, whether
  // it went on or off.
  choice.OnChange(slot, [&slot](bool) { slot.ChooseEquipSlot(); });
  return slot;
}

// Answers the toggles from left to right, the ad slot last, in the same order as the dialog's slot
// icons.
std::vector<Ref<ui::Toggle>> BuildSlots(const kit::Widget<ui::RectTransform>& area, AreaDialog& dialog) {
  const auto row = kit::Row(area, "Slots", 48).AlongTop(kSlotSize.y, 8);
  row->Align(Anchor::Center);
  auto& group = row.Add<ui::ToggleGroup>();
  std::vector<Ref<ui::Toggle>> slots;
  slots.reserve(kSlots);
  for (int index = 0; index < kSlots - 1; ++index) {
    slots.push_back(BuildSlot<BoosterEquipedToggle>(row, group, dialog, index).toggle);
  }

  auto& extra = BuildSlot<BoosterAdsEquipedToggle>(row, group, dialog, kSlots - 1);
  // The usual look and the closed cover are separate objects under one toggle, so the component
  // can show either without touching the other.
  extra.boosterGroup = extra.toggle->GetObject().FindChild("Face")->FindChild("Look");
  const auto closed = kit::Box(extra.toggle->GetObject(), "Closed");
  kit::Card(closed, "Card", kit::CardLook::Blue);
  kit::Icon(closed, "Lock", "ui/lock", 88).At(Anchor::Top, {0, -24});
  const auto open = kit::AdButton(closed, "OpenSlot", "bag.open_slot").At(Anchor::Bottom, {0, 12}, {216, 104});
  open.OnClick(extra, &BoosterAdsEquipedToggle::ShowAds);
  FitAdWords(open, 56);
  extra.adGroup = closed;
  slots.push_back(extra.toggle);

  kit::Label(area, "Hint", "bag.hint", kit::Ink(38, kit::kSoftInk)).AlongTop(56, kSlotSize.y + 20);
  return slots;
}

// Fills a DetailBooster placed on the area itself. The texts start empty; only the string keys and
// the two price colours are fixed here, and the handlers capture the component by reference, which
// holds because the buttons sit below it in the same tree.
DetailBooster& BuildDetail(const kit::Widget<ui::RectTransform>& area) {
  auto& detail = area.Add<DetailBooster>();
  detail.instockContentLocalize = "bag.in_stock";
  detail.contentWatchAdBtnLocalize = "common.free";
  // The price stands on an orange plate, as it does in the shop.
  detail.cannotBuyColor = Color::Hex(0xffb8b0);
  detail.canBuyColor = Color();
  const auto card = kit::Card(area, "Card", kit::CardLook::Raised);
  // The picture ends 28 + 220 = 248 units from the left, and the words begin at 276, which leaves
  // the same margin of 28 between them.
  const auto picture = kit::Box(card, "Picture").At(Anchor::TopLeft, {28, -28}, Vec2(220));
  detail.bgImg = kit::Picture(picture, "Water", "meta/book_bg").Stretch();
  detail.detailIconImg = kit::Icon(picture, "Booster", {}).Stretch(20);
  detail.lockObj = kit::Icon(picture, "Lock", "ui/lock", 72).CenterAt(Anchor::BottomRight, {-24, 24});

  // The words keep to the right of the picture and clear of the card's edge.
  const auto words = kit::Box(card, "Words").Stretch({276, 0, 28, 28});
  detail.nameBoosterTxt = kit::Label(words, "Name", {}, kit::Ink(52)).AlongTop(68).Align(Anchor::Left);
  detail.instockTxt =
      kit::Label(words, "InStock", {}, kit::Ink(38, kit::kSoftInk)).AlongTop(52, 68).Align(Anchor::Left);
  // The three texts stack by height and offset: the name takes 0 to 68, the stock 68 to 120, and
  // this one 124 to 234.
  detail.descriptionBoosterTxt =
      kit::Paragraph(words, "About", {}, kit::Ink(36)).AlongTop(110, 124).Align(Anchor::TopLeft);

  const auto buy = kit::Row(card, "Buy", 12).AlongBottom(136, 24, 24);
  buy->Align(Anchor::Left);
  // Less and More share one method and differ only in the sign of the step. No limit is applied
  // here, so the range of the amount is up to DetailBooster.
  kit::RoundButton(buy, "Less", "ui/icon_minus", kit::Hue::Blue, 112).OnClick(detail, [&detail] {
    detail.IncreaseAmountIF(-1);
  });
  const auto field = kit::TextField(buy, "Amount", {120, 112});
  // A typed amount is checked when editing ends, not at each key.
  field->onEndEdit.Add(detail, &DetailBooster::ValidateAmountIF);
  detail.amountIF = field;
  kit::RoundButton(buy, "More", "ui/icon_plus", kit::Hue::Blue, 112).OnClick(detail, [&detail] {
    detail.IncreaseAmountIF(1);
  });
  const auto price = kit::PriceButton(buy, "BuyButton").Sized({210, 128});
  // The tracking call goes first, so it sees the state from before the purchase.
  price.OnClick(detail, [&detail] {
    detail.BuyBoosterTracking(true);
    detail.BuyBooster();
  });
  detail.btnBuy = price;
  detail.btnBuyImg = price.Child("Face").Get<ui::Image>();
  // Found by the names of the children inside the price button, so this path has to follow any
  // change to how kit builds that button.
  detail.priceBoosterTxt = price.Child("Top").FindChild("Row")->FindChild("Price")->Get<ui::Text>();

  const auto free = kit::AdButton(buy, "FreeButton", {}).Sized({170, 128}).Flexible();
  free.OnClick(detail, &DetailBooster::BuyBoosterAds);
  detail.btnAds = free;
  detail.btnAdsObj = free;
  detail.btnAdsImg = free.Child("Face").Get<ui::Image>();
  detail.iconAdsImg = free.Image("Icon");
  detail.timeCdAds = free.Text();
  FitAdWords(free, 64);
  return detail;
}

// Makes one cell of the grid, not a full line. The index goes only into the object's name; no
// booster is assigned here, so the cell's position in boosterItems is what tells it apart.
void BuildRow(Object& parent, AreaDialog& dialog, int index) {
  const auto button = kit::BlankButton(parent, fmt::format("Booster{}", index + 1), kCellSize);
  auto& row = button.Add<BoosterInventoryItem>();
  Object& face = button.Child("Face");
  kit::Card(face, "Card", kit::CardLook::Raised);
  row.bgImg = kit::Picture(face, "Water", "meta/book_bg").At(Anchor::Top, {0, -12}, Vec2(176));
  row.boosterIconImg = kit::Icon(row.bgImg->GetObject(), "Booster", {}).Stretch(16);
  row.amountTxt = kit::Value(face, "Amount", {}, kit::Outlined(44)).AlongBottom(52, 6);
  row.lockObj = kit::Icon(face, "Lock", "ui/lock", 64).CenterAt(Anchor::TopRight, {-32, -32});
  row.selectObj = kit::Selection(face).Hidden();
  button.OnClick(row, &BoosterInventoryItem::OnPointerDown);
  dialog.boosterItems.push_back(row);
}

}  // namespace

void BuildAreaDialog(Object& root) { BuildBag(root, root.Add<AreaDialog>(), kit::kDialogSorting); }

// Safe to read as a stack of heights: the slot area takes 0 to 320, the detail card 336 to 776,
// and the list everything from 800 down. A change to kSlotSize moves all three together, but a
// change to the card's height of 440 needs the list's inset adjusted by hand.
BagParts BuildBag(Object& root, AreaDialog& dialog, engine::Sorting sorting) {
  const auto frame = kit::DialogFrame(root, "bag.title", {1000, 1720}, sorting);
  BagParts parts;
  parts.close = kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);

  parts.slots = BuildSlots(kit::Box(frame.body, "SlotArea").AlongTop(kSlotSize.y + 80), dialog);
  dialog.detailBooster = BuildDetail(kit::Box(frame.body, "Detail").AlongTop(440, kSlotSize.y + 96));

  const auto list = kit::Card(frame.body, "List", kit::CardLook::Sunken).Stretch({0, 0, 0, kSlotSize.y + 560});
  const auto scroll = kit::Make<ui::ScrollView>(list, "Scroll", {}).Stretch(12);
  ui::RectTransform& content = scroll->Content();
  // Four cells need 4 × 196 + 3 × 16 + 2 × 8 = 848 units of width, so a wider cell or gap has to
  // be weighed against the panel.
  content.Add<ui::GridLayout>(kCellSize, Vec2(16, 16), kCellsPerRow).Pad(8);
  auto& group = list.Add<ShopBoosterGroup>();
  parts.list = group;
  // The group class serves the shop too; this flag tells it that it stands in the bag.
  group.isShop = false;
  group.boosterContent = content;
  group.boosterHeightEachLine = kRowHeight;
  group.boosterAmountEachLine = kCellsPerRow;
  group.detailBooster = dialog.detailBooster;
  // One cell for each configured product, counted once while the dialog is built, so the config
  // has to be loaded by then.
  const int cells = static_cast<int>(Database::boosterProductConfig()->boosterConfig.size());
  for (int index = 0; index < cells; ++index) BuildRow(content.GetObject(), dialog, index);
  // The group gets the same cells in the same order, so an index means the same cell in the dialog
  // and in the group.
  for (const auto& row : dialog.boosterItems) group.boosterItems.push_back(row);

  for (int index = 0; index < kFlyIcons; ++index) {
    // The icons hang from the panel rather than from a slot or the list, so that they can cross
    // from one to the other.
    const auto icon = kit::Icon(frame.panel, fmt::format("Flying{}", index + 1), {}, 176).Floating().Hidden();
    auto& flying = icon.Add<BoosterDragging>();
    flying.sprDragging = icon;
    dialog.slotBoosterDragging.push_back(flying);
  }
  return parts;
}

}  // namespace game
