/*
 * Builds the fish book: a tab each for fish, creatures and achievements, each with its own page
 * and red dot. The first two pages share one builder, which puts a detail card above a scrolling
 * grid; the third is a list of cards with milestones. The pages are built once, while rows are
 * handed to the scrollers as named samples with a build function. The code here creates objects
 * and stores them in the components' fields; filling them with data is left to those components.
 */
#include "meta/achievements/achievement_enhance_scroller.h"
#include "meta/book/detail_fish.h"
#include "meta/book/fish_enhance_scroller.h"
#include "meta/book/fish_slot_item.h"
#include "meta/book/fish_store_dialog.h"
#include "meta/templates/player_dialogs.h"
#include "meta/templates/widget_parts.h"
#include "meta/widgets/notify_item.h"
#include "meta/widgets/ui_button_status.h"

namespace game {
namespace {

// Used both for building a row and for numberOfCellsPerRow, which must agree: the scroller has to
// count as many cells as a row really holds.
constexpr int kSlotsPerRow = 5;
constexpr float kSlotSize = 152.f;
constexpr int kMilestones = 3;
constexpr float kTabBarHeight = 120.f;

// The fish book's grid

void BuildFishSlot(Object& parent, FishSlotGroup& group, int column) {
  const auto button = kit::BlankButton(parent, fmt::format("Slot{}", column + 1), Vec2(kSlotSize));
  auto& slot = button.Add<FishSlotItem>();
  Object& face = button.Child("Face");
  kit::Card(face, "Card", kit::CardLook::Raised);
  slot.bgImg = kit::Picture(face, "Water", "meta/book_bg").Stretch(10);
  slot.fishImg = kit::Icon(face, "Fish", {}).Stretch(18);
  slot.lockObj = kit::Icon(face, "Lock", "ui/lock", 64).CenterAt(Anchor::BottomRight, {-30, 30});
  slot.selectedObj = kit::Selection(face).Hidden();
  // The slot's notifyObj gets this empty box, while the dot itself belongs to the separate notify
  // component.
  slot.notifyObj = kit::Box(face, "Spare").Hidden();
  slot.notify = RedDot(face);
  slot.btnSelect = button;
  button.OnClick(slot, [&slot] { slot.ShowSelect(true); });
  // Slots join the group in column order, so the index in fishSlotItems is the place in the row,
  // counted from the left.
  group.fishSlotItems.push_back(slot);
}

void BuildFishRow(Object& root) {
  // The group goes on the row's root before any slot is built, as each slot adds itself to it.
  auto& group = root.Add<FishSlotGroup>();
  const auto row = kit::Row(root, "Slots", 16).Stretch();
  row->Align(Anchor::Center);
  for (int column = 0; column < kSlotsPerRow; ++column) BuildFishSlot(row, group, column);
}

// The component comes from addDetail, so a caller can supply a type derived from DetailFish while
// the layout and wiring here stay the same.
DetailFish& BuildDetail(const kit::Widget<ui::RectTransform>& area, const FishDetailMaker& addDetail) {
  DetailFish& detail = addDetail(area);
  const auto card = kit::Card(area, "Card", kit::CardLook::Raised);
  const auto picture = kit::Box(card, "Picture").At(Anchor::TopLeft, {28, -28}, Vec2(300));
  detail.bgImg = kit::Picture(picture, "Water", "meta/book_bg").Stretch();
  detail.fishImg = kit::Icon(picture, "Fish", {}).Stretch(24);

  // The left inset of 352 clears the picture: its margin of 28 and width of 300 end at 328, which
  // leaves a gap of 24.
  const auto words = kit::Column(card, "Words", 8).Stretch({352, 150, 28, 28});
  words->FillAcross();
  detail.nameFishTxt = kit::Label(words, "Name", {}, kit::Ink(54)).High(68).Align(Anchor::Left);
  detail.descriptionTxt = kit::Paragraph(words, "About", {}, kit::Ink(36)).Align(Anchor::TopLeft);
  detail.behaviorTxt = kit::Paragraph(words, "Habit", {}, kit::Ink(34, kit::kSoftInk)).Align(Anchor::TopLeft);

  const auto footer = kit::Row(card, "Footer", 24).AlongBottom(144, 20, 28);
  footer->Align(Anchor::Right);
  kit::Label(footer, "Caption", "book.first_catch", kit::Ink(38)).FitWidth();
  detail.rewardTxt = kit::Amount(footer, "Reward", "ui/coin");
  // The button and the "claimed" label share this holder, so one can take the other's place
  // without moving the rest of the footer.
  const auto claimHolder = kit::Box(footer, "ClaimHolder").Sized({300, 144});
  const auto claim = kit::Button(claimHolder, "Claim", "common.claim").Sized({300, 144});
  const auto claimed = kit::Label(claimHolder, "Claimed", "common.claimed", kit::Ink(42, kit::kGood)).Hidden();
  claim.OnClick(detail, &DetailFish::ClaimReward);

  // The status sits on the holder, not on the button, because the button is one of the two objects
  // it is given, for the enabled and the disabled state.
  auto& status = claimHolder.Add<UIButtonStatus>();
  status.btnImg = claim.Child("Face").Get<ui::Image>();
  status.enableSpr = "ui/button_green";
  status.disableSpr = "ui/button_grey";
  status.enableObj = claim;
  status.disableObj = claimed;
  status.btn = claim;
  detail.claimBtn = status;
  return detail;
}

void BuildBookPage(const kit::Widget<ui::RectTransform>& page, FishScrollType type, NotifyItem& tabDot,
                   const FishDetailMaker& addDetail) {
  auto& list = page.Add<FishEnhanceScroller>();
  list.scrollType = type;
  list.notifyItem = tabDot;
  list.numberOfCellsPerRow = kSlotsPerRow;
  // The detail takes the top 560 and the grid starts at 584, which leaves 24 between them.
  // Changing one height means changing the other.
  list.detail = BuildDetail(kit::Box(page, "Detail").AlongTop(560), addDetail);
  const auto grid = kit::List(page, "Grid", 0).Stretch({0, 0, 0, 584});
  list.scroller = grid;
  // Both pages build their rows with the same function, but each type names its own sample.
  list.fishSlotItemSample = {type == FishScrollType::Enemy ? "UI/FishBookRow" : "UI/CreatureBookRow", BuildFishRow};
}

// The achievements tab

AchivementFishItem::MileStoneUI BuildMilestone(Object& card, int number) {
  // Columns are 136 apart: the first starts at 424, the second at 560 and the third at 696, ending
  // at 826. A fourth milestone or a wider column needs that much more room on the card.
  constexpr float kLeft = 424.f, kWidth = 130.f, kGap = 6.f;
  AchivementFishItem::MileStoneUI milestone;
  const auto column =
      kit::Box(card, fmt::format("Milestone{}", number))
          .At(Anchor::TopLeft, {kLeft + static_cast<float>(number - 1) * (kWidth + kGap), -4}, {kWidth, 167});
  const std::string medal = number == 1 ? "ui/medal_bronze" : number == 2 ? "ui/medal_silver" : "ui/medal_gold";
  milestone.badgeImg = kit::Icon(column, "Medal", medal, 56).At(Anchor::TopLeft, {0, -4});
  milestone.milestoneTxt =
      kit::Value(column, "Goal", {}, kit::Ink(34)).At(Anchor::TopRight, {0, -8}, {72, 48}).Align(Anchor::Right);
  milestone.slider = kit::Bar(column, "Bar", kit::BarLook::Gold, {126, 28}).At(Anchor::Top, {0, -72});
  // Progress is given to the bar as a fraction, not as a count of fish.
  milestone.slider->SetRange(0.f, 1.f);
  milestone.rewardTxt = kit::Amount(column, "Reward", "ui/coin", kit::Ink(34)).At(Anchor::Bottom, {0, 8});
  // Lies at the bottom of the column, over the reward amount, and starts hidden.
  const auto claim = kit::Button(column, "Claim", "common.claim").At(Anchor::Bottom, {0, 0}, {130, 72}).Hidden();
  // The word may spread over the plate's rim: the button is narrow, and "claim" is long in some languages.
  claim.Text().SetSize(34).NoWrap().GetRect().Stretch({-18, 0, -18, 0});
  // The same button fills both fields: one is its object, the other its button component.
  milestone.btnClaimObj = claim;
  milestone.claimMilestoneBtn = claim;
  milestone.enableColor = Color();
  milestone.disableColor = Color().WithAlpha(0.6f);
  return milestone;
}

void BuildAchievementCard(Object& parent, AchivementFishGroup& group) {
  const auto card = kit::Card(parent, "Card", kit::CardLook::Raised).Flexible();
  auto& item = card.Add<AchivementFishItem>();
  const auto picture = kit::Box(card, "Picture").At(Anchor::Left, {12, 0}, Vec2(136));
  kit::Picture(picture, "Water", "meta/book_bg").Stretch();
  item.fishImg = kit::Icon(picture, "Fish", {}).Stretch(12);
  item.lockObj = kit::Icon(picture, "Lock", "ui/lock", 72).Hidden();
  item.notify = RedDot(card);
  // On the picture's corner: the card's own top right holds the last goal.
  ui::RectTransform& dot = ui::RectOf(*item.notify->notifyObj);
  dot.CenterAt(Anchor::TopLeft, {136, -20}, dot.Size());

  // Runs from 160 to 416, between the picture's right edge at 148 and the first milestone at 424.
  const auto words = kit::Box(card, "Words").At(Anchor::TopLeft, {160, -8}, {256, 160});
  item.nameFishTxt = kit::Label(words, "Name", {}, kit::Ink(36)).AlongTop(56, 8).Align(Anchor::Left);
  const auto eaten = kit::Row(words, "Eaten", 8).AlongBottom(60, 24);
  kit::Icon(eaten, "Icon", "ui/fish", 56);
  item.eatenAmountTxt = kit::Value(eaten, "Amount", {}, kit::Ink(44)).FitWidth();

  // Built in rising order, so milestoneUI[0] is the bronze goal and milestoneUI[2] the gold one.
  for (int number = 1; number <= kMilestones; ++number) item.milestoneUI.push_back(BuildMilestone(card, number));
  group.achivementFishItems.push_back(item);
}

// Holds a single card, matching the one cell per row that BuildAchievementPage sets on the
// scroller.
void BuildAchievementRow(Object& root) {
  auto& group = root.Add<AchivementFishGroup>();
  const auto row = kit::Row(root, "Cards", 0).Stretch({0, 4, 0, 4});
  row->FillAcross();
  BuildAchievementCard(row, group);
}

void BuildAchievementPage(const kit::Widget<ui::RectTransform>& page, NotifyItem& tabDot) {
  auto& list = page.Add<AchievementEnhanceScroller>();
  list.numberOfCellsPerRow = 1;  // a card needs the width for its three milestones
  list.notifyItem = tabDot;
  list.scroller = kit::List(page, "CardList", 8);
  list.achivementItemSample = {"UI/AchievementRow", BuildAchievementRow};
}

}  // namespace

// The plain book: it uses DetailFish itself and has no need of the close button that BuildFishBook
// returns.
void BuildFishStoreDialog(Object& root) {
  BuildFishBook(root, root.Add<FishStoreDialog>(), kit::kDialogSorting,
                [](Object& area) -> DetailFish& { return area.Add<DetailFish>(); });
}

// Takes the dialog ready-made and returns its close button, so another template can build the same
// book around its own dialog type, sorting and detail component.
Ref<ui::Button> BuildFishBook(Object& root, FishStoreDialog& dialog, engine::Sorting sorting,
                              const FishDetailMaker& addDetail) {
  const auto frame = kit::DialogFrame(root, "book.title", {1000, 1720}, sorting);
  const auto close = kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);

  const auto tabs = kit::TabBar(frame.body, "Tabs");
  dialog.toggleGroup = tabs;
  const auto marker = TabMarker(frame.body, *tabs);
  // The inset at the top leaves room for the tab bar.
  const auto pages = kit::Card(frame.body, "Pages", kit::CardLook::Sunken).Stretch({0, 0, 0, kTabBarHeight});

  // Makes a tab with its page and ties the two together. The dot is returned through std::ref
  // because a plain pair would hold a copy of the NotifyItem, and the lists must be given the one
  // on the tab.
  const auto addTab = [&](const char* name, const char* key) {
    const auto tab = kit::Tab(tabs, name, key);
    const auto page = kit::Box(pages, fmt::format("{}Page", name)).Stretch(20);
    ShowPageWithTab(tab, page, marker);
    return std::pair{page, std::ref(RedDot(tab))};
  };
  const auto [fish, fishDot] = addTab("Fish", "book.fish");
  const auto [creatures, creatureDot] = addTab("Creatures", "book.creatures");
  const auto [achievements, achievementDot] = addTab("Achievements", "book.achievements");
  // The first page stays visible and the other two start hidden, so the pages don't lie over one
  // another before a tab is chosen.
  BuildBookPage(fish, FishScrollType::Enemy, fishDot, addDetail);
  BuildBookPage(creatures.Hidden(), FishScrollType::Creature, creatureDot, addDetail);
  BuildAchievementPage(achievements.Hidden(), achievementDot);
  return close;
}

}  // namespace game
