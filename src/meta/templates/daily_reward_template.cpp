/*
 * Builds the daily reward dialog as three panels in one body: the grid of seven days, the panel
 * that grants a claim, and the panel for a missed day bought with a video. Only the grid is
 * visible at first. Day buttons report to the controller and the dialog through events, and the
 * claim panel tells the controller when its animation starts and the dialog when it ends. The
 * order in which day buttons are added matters, as it gives each day its index.
 */
#include "meta/daily_reward/daily_reward_controller.h"
#include "meta/daily_reward/daily_reward_dialog.h"
#include "meta/daily_reward/ui_day_reward.h"
#include "meta/rewards/ui_reward_button.h"
#include "meta/rewards/ui_reward_claimed.h"
#include "meta/templates/player_dialogs.h"
#include "meta/widgets/ui_button_status.h"

namespace game {
namespace {

constexpr int kDays = 7;
constexpr int kCellsPerDay = 3;  // the last day gives three things
constexpr Vec2 kDaySize{256.f, 312.f};
// As wide as the three columns above it with their gaps: 3 * 256 + 2 * 24 = 816. A change to
// kDaySize or to the grid's gap has to be repeated here.
constexpr Vec2 kLastDaySize{816.f, 312.f};
constexpr char kGoldSprite[] = "ui/coins_small";

// Adds one picture and one amount to the day's button. Cells are appended in order, so the index
// given here is also the place in button.rewards.
void DayCell(Object& parent, UIRewardButton& button, int index) {
  const auto cell = kit::Box(parent, fmt::format("Reward{}", index + 1)).Sized({200, 176});
  auto& reward = cell.Add<UIDayReward>();
  reward.goldDefaultSprite = kGoldSprite;
  reward.icons.push_back(kit::Icon(cell, "Icon", {}, 128).At(Anchor::Top));
  reward.texts.push_back(kit::Value(cell, "Amount", {}, kit::Outlined(44)).AlongBottom(52));
  button.rewards.push_back(reward);
}

// Days count from 1. Day 7 gets the wide plate and three cells, the others the small plate and one
// cell.
UIRewardButton& DayButton(Object& parent, DailyRewardDialog& dialog, DailyRewardController& controller, int day) {
  const bool isLast = day == kDays;
  const auto button = kit::BlankButton(parent, fmt::format("Day{}", day), isLast ? kLastDaySize : kDaySize);
  auto& reward = button.Add<UIRewardButton>();
  reward.rewardButton = button;
  Object& face = button.Child("Face");

  // The plates for the locked and the open state are both built, as are the claimed shade and the
  // ad mark further down; the button is given all four, and no state is chosen here.
  reward.lockUIObject = kit::Card(face, "Locked", kit::CardLook::Sunken);
  reward.openUIObject = kit::Card(face, "Open", kit::CardLook::Gold);
  kit::Label(face, "Day", {}, kit::Ink(38)).AlongTop(56, 14, 12)->SetKey("daily.day", day);

  const auto cells = kit::Row(face, "Rewards", 8).Stretch({16, 20, 16, 72});
  cells->Align(Anchor::Center);
  for (int i = 0; i < (isLast ? kCellsPerDay : 1); ++i) DayCell(cells, reward, i);

  const auto claimed = kit::Box(face, "Claimed");
  kit::Wash(claimed, "Shade", Color::Hex(0x17365c, 0.35f));
  kit::Icon(claimed, "Tick", "ui/tick", 120);
  reward.claimUIObject = claimed;
  reward.adsUIObject = kit::Icon(face, "Ad", "ui/ad", 88).CenterAt(Anchor::TopRight, {-20, -20});

  // A press goes to the reward button first. Its ad events then part ways: the click goes to the
  // controller for tracking, the success to the dialog.
  button.OnClick(reward, &UIRewardButton::OnClaimBtnHandle);
  reward.onRewardAdsClick.Add(controller, &DailyRewardController::TrackingRewardAdsClick);
  // A missed day bought with a video goes straight into the bag.
  reward.onRewardAdsSuccess.Add(dialog, &DailyRewardDialog::MarkGrantRewardOpen);
  return reward;
}

void BuildDayGrid(const kit::Widget<ui::RectTransform>& page, DailyRewardDialog& dialog,
                  DailyRewardController& controller) {
  constexpr float kGap = 24.f;
  // Two rows of 312 and the gap between them make 648, which holds days 1 to 6 in three columns.
  constexpr float kGridHeight = 2 * kDaySize.y + kGap;
  const auto grid = kit::Grid(page, "Days", kDaySize, 3, kGap).AlongTop(kGridHeight, 8);
  // Added in day order, with day 7 after the loop, so dailyButtonRewards[0] is day 1 and
  // dailyButtonRewards[6] is day 7.
  for (int day = 1; day < kDays; ++day)
    controller.dailyButtonRewards.push_back(DayButton(grid, dialog, controller, day));
  // The wide plate begins 680 below the top: the grid's own offset of 8, its height of 648 and one
  // more gap of 24.
  const auto last = kit::Box(page, "LastDay").At(Anchor::Top, {0, -(8 + kGridHeight + kGap)}, kLastDaySize);
  controller.dailyButtonRewards.push_back(DayButton(last, dialog, controller, kDays));

  auto& countdown = page.Add<UIDailyCountDown>();
  countdown.infoDescription = {.localizedContent = "daily.next_gift"};
  countdown.Use(*kit::Value(page, "Countdown", {}, kit::Ink(44)).AlongBottom(64, 8),
                UICountdownExt::TimeFormat::hh_mm_ss);
  controller.uICountdown = countdown;
}

/// The cell of the panel that grants a claim.
void BuildClaimCell(Object& root) {
  // Three cells of 232 with gaps of 24 take 744, so the last day's three gifts fit the 800 of the
  // row that holds them.
  ui::RectOf(root).Centered({232, 280});
  auto& cell = root.Add<UIRewardExt>();
  cell.goldDefaultSprite = kGoldSprite;
  const auto card = kit::Card(root, "Card", kit::CardLook::Raised);
  // One cell serves both kinds of reward: rays are its backing for gold, water for a booster.
  cell.goldRewardObj = kit::Rays(card, 300, kit::kGold.WithAlpha(0.5f));
  cell.boosterRewardObj = kit::Picture(card, "Water", "meta/book_bg").Stretch(20);
  cell.icons.push_back(kit::Icon(card, "Icon", {}, 160).At(Anchor::Top, {0, -28}));
  const auto amount = kit::Value(card, "Amount", {}, kit::Outlined(52)).AlongBottom(64, 16);
  cell.texts.push_back(amount);
  // Gold and boosters share the one amount label, so it is listed under both.
  cell.goldComponent = {amount};
  cell.boosterComponent = {amount};
  cell.doubleRewardObj = kit::Badge(card, "Doubled", "daily.doubled", kit::Hue::Blue);
}

void BuildClaimPanel(const kit::Widget<ui::RectTransform>& page, DailyRewardDialog& dialog,
                     DailyRewardController& controller) {
  auto& panel = page.Add<UIRewardClaimed>();
  kit::Rays(page, 1000).At(Anchor::Center, {0, 220});
  kit::Label(page, "Caption", "daily.claim_caption", kit::Ink(56)).AlongTop(80, 40);
  const auto cells = kit::Row(page, "Rewards", 24).CenterAt(Anchor::Center, {0, 220}, {800, 280});
  cells->Align(Anchor::Center);
  panel.container = cells;
  panel.cellSample = {"UI/DailyRewardClaimCell", BuildClaimCell};
  // The first cell is built at once and stays in the row as the panel's templateCell; cellSample
  // is kept along with it.
  Object& first = panel.cellSample.Instantiate(cells.GetObject());
  panel.templateCell = first.Get<UIRewardExt>();
  dialog.rewardClaimed = panel;

  // The height is that of the two buttons and the gap between them: 2 * 144 + 24 = 312.
  const auto buttons = kit::Column(page, "Buttons", 24).AlongBottom(2 * 144 + 24, 40);
  buttons->Align(Anchor::Center);
  const auto twice = kit::AdButton(buttons, "Double", "daily.double").Sized({560, 144});
  twice.OnClick(panel, &UIRewardClaimed::DoubleRewardHandle);
  // The button is also handed to the panel as an object, so the panel can hide or show the offer
  // to double.
  panel.doubleRewardButtonObj = twice;
  const auto claim =
      kit::Button(buttons, "Claim", "common.claim").Sized({560, 144}).OnClick(panel, &UIRewardClaimed::ClaimReward);
  // A tap on the gifts themselves collects them too.
  const auto gifts = kit::TapArea(cells, "CollectGifts").Floating();
  auto& forward = gifts.Add<UIButtonConstraint>();
  forward.thisButton = gifts;
  forward.targetButton = claim;

  // The controller hears of the claim when the animation starts, not when it ends, so closing the
  // dialog while the rewards are flying doesn't keep the claim from reaching it.
  panel.onClaimAnimStart.Add(controller, &DailyRewardController::ClaimRewardSuccessfull);
  // The rewards have flown: the dialog closes, unless the player has closed it already or reads the grant panel.
  panel.onClaimAnimEnd.Add(dialog, [&dialog] {
    if (dialog.UIView().IsShown() && !dialog.IsGrantRewardOpen()) dialog.Hide();
  });
}

}  // namespace

void BuildDailyRewardDialog(Object& root) {
  auto& dialog = root.Add<DailyRewardDialog>();
  const auto frame = kit::DialogFrame(root, "daily.title", {960, 1340});
  kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);

  const auto grid = kit::Box(frame.body, "DayGrid");
  auto& controller = grid.Add<DailyRewardController>();
  controller.countDown = true;
  controller.loop = true;
  // These two settings go with the ad events wired in DayButton: a missed day stays open to the
  // player, at the price of a video.
  controller.disableMissedGift = false;
  controller.watchAdsGetMissedGift = true;
  BuildDayGrid(grid, dialog, controller);
  dialog.dailyRewardUI = grid;

  const auto claim = kit::Box(frame.body, "ClaimPanel").Hidden();
  BuildClaimPanel(claim, dialog, controller);
  dialog.rewardClaimUI = claim;

  const auto grant = kit::Box(frame.body, "GrantPanel").Hidden();
  kit::Rays(grant, 1000).At(Anchor::Center, {0, 220});
  kit::Icon(grant, "Gift", "meta/gift", 240).At(Anchor::Top, {0, -40});
  const auto granted = kit::Row(grant, "Rewards", 24).CenterAt(Anchor::Center, {0, 120}, {800, 280});
  granted->Align(Anchor::Center);
  dialog.grantContainer = granted;
  // Uses the same cell as the claim panel under a sample name of its own. No cell is made here, so
  // the row starts empty.
  dialog.grantCellSample = {"UI/DailyRewardGrantCell", BuildClaimCell};
  kit::Paragraph(grant, "Message", "daily.granted").CenterAt(Anchor::Center, {0, -160}, {760, 160});
  // Closes the whole dialog. While this panel is open the end of a claim animation doesn't do so,
  // which leaves it to the player.
  kit::Button(grant, "Ok", "common.ok").CenterAt(Anchor::Bottom, {0, 120}).OnClick(dialog, &View::Hide);
  dialog.grantRewardUI = grant;
}

}  // namespace game
