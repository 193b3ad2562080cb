/*
 * Lays out the lobby's main screen and connects its buttons to LobbyView, which also receives
 * references to what it later shows, hides or fills. BuildLobbyLayout does the shared part and
 * returns the buttons whose handlers may differ between screens; BuildLobbyView then binds the
 * fish book and the inventory for the ordinary lobby. Buttons that can be hidden stand in slots
 * that remain, so their places can still be used as targets. The daily gift also puts a countdown
 * and a trigger on the view's own object, and these work through events.
 */
#include "data/save/user_save_data.h"
#include "foundation/widgets/ui_countdown.h"
#include "lobby/screen/lobby_view.h"
#include "lobby/templates/builders.h"
#include "lobby/widgets/layout_helpers.h"
#include "meta/daily_reward/daily_reward_trigger.h"
#include "meta/profile/ui_profile_content.h"
#include "meta/templates/league_templates.h"
#include "meta/widgets/notify_item.h"

namespace game {
namespace {

// Used both as names and as factors: the sign mirrors an offset from one side of the screen to the
// other.
constexpr float kLeft = -1.f, kRight = 1.f;
constexpr float kPlayHeight = 228.f;  // of the play button's middle, above the screen's foot
constexpr float kFlankSize = 184.f;   // of the buttons either side of it

/// Stays where it is while the button in it is hidden, so that things can fly there.
kit::Widget<ui::RectTransform> SideSlot(Object& parent, std::string name, float side, int row) {
  // The comparison is exact, so callers pass the named constants; any other value lands on the
  // right. Row 1 on the left comes out at {124, -904} from the top left corner.
  const Vec2 corner = side == kLeft ? Anchor::TopLeft : Anchor::TopRight;
  return kit::Box(parent, std::move(name)).CenterAt(corner, SideButtonOffset(side, row), Vec2(kSideButtonSize));
}

kit::Widget<ui::RectTransform> FlankSlot(Object& parent, std::string name, float side) {
  // The slot's inner edge is 404 - 92 = 312 from the middle and the play button reaches 270, which
  // leaves a gap of 42.
  return kit::Box(parent, std::move(name)).CenterAt(Anchor::Bottom, {side * 404.f, kPlayHeight + 12}, Vec2(kFlankSize));
}

NotifyItem& RedDot(const kit::Widget<ui::Button>& button) {
  auto& notify = button.Add<NotifyItem>();
  // The dot hangs from the button's "Face" child, so this works for buttons that have one. It
  // starts hidden, and NotifyItem holds the reference to it.
  notify.notifyObj = kit::Dot(button.Child("Face")).Hidden();
  return notify;
}

/// The plate is the widget's object, and the caption its component.
kit::Widget<ui::Text> LevelPlate(Object& parent, std::string name, std::string_view sprite, float width) {
  const auto plate = kit::Picture(parent, std::move(name), sprite).Wide(width);
  plate.CenterAt(Anchor::Bottom, {0, kPlayHeight + 176});
  // Because the rect is the plate's, Hidden() on the result hides plate and caption together,
  // while text set through it goes to the caption.
  return {plate.GetRect(), kit::Label(plate, "Caption", {}, kit::Outlined(52)).Stretch({60, 20, 60, 16})->NoWrap()};
}

void AddLevelPlates(Object& parent, LobbyView& view) {
  view.levelLocalize = {.localizedContent = "lobby.level"};
  view.hardLocalize = {.localizedContent = "lobby.hard"};
  view.challengeLocalize = {.localizedContent = "lobby.challenge"};

  // All three plates stand in the same place, 404 above the screen's foot, and just the normal one
  // starts visible. Whoever shows another has to hide this one.
  const auto normal = LevelPlate(parent, "NormalLevel", "meta/level_normal", 400);
  const auto hard = LevelPlate(parent, "HardLevel", "meta/level_hard", 580).Hidden();
  const auto challenge = LevelPlate(parent, "ChallengeLevel", "meta/level_challenge", 660).Hidden();
  // Each widget is stored twice: as an object it is the plate to switch, as a text it is the
  // caption to fill.
  view.normalLevelObj = normal;
  view.levelTxt = normal;
  view.hardLevelObj = hard;
  view.levelHardTxt = hard;
  view.challengeLevelObj = challenge;
  view.levelChallengeTxt = challenge;
}

kit::Widget<ui::Button> PlayButton(Object& parent) {
  const auto holder = kit::Box(parent, "PlayHolder").CenterAt(Anchor::Bottom, {0, kPlayHeight}, {});
  // The pulse sits on a holder without size, so it carries the button along and leaves the
  // button's own scale alone.
  holder.Add<kit::Pulse>(0.035f, 1.6f);
  const auto play = kit::Button(holder, "Play", "common.play").Sized({540, 216});
  play.Child("Face").Get<ui::Image>()->ScaleBorder(1.5f);
  play.Text().SetSize(104).GetRect().Stretch({24, 14, 24, 0});
  return play;
}

void AddTopButtons(Object& parent, LobbyView& view) {
  const auto profile = kit::BlankButton(parent, "Profile", Vec2(144)).CenterAt(Anchor::TopLeft, {116, -104});
  // OnClick hands the button back, which lets the face be looked up in the same statement. The
  // water, the avatar and the border all go into that face.
  Object& face = profile.OnClick(view, &LobbyView::ShowProfileBtnHandle).Child("Face");
  kit::Picture(face, "Water", "meta/book_bg").Stretch(10);
  auto& shown = profile.Add<UIProfileAvatar>();
  shown.currentAvatarObj = kit::Icon(face, "Avatar", "avatars/pip").Stretch(18);
  shown.border = kit::Picture(face, "Border", "meta/frame").Stretch();
  shown.profileButton = profile;
  shown.profileNotify = RedDot(profile);

  kit::PictureButton(parent, "Settings", "meta/settings", 136)
      .CenterAt(Anchor::TopRight, {-116, -104})
      .OnClick(view, &LobbyView::SettingBtnHandle);
}

kit::Widget<ui::Button> AddDailyGift(Object& parent, LobbyView& view) {
  // The slot stays visible and the group inside it is what gets hidden, with the glow, the button
  // and the countdown's text.
  const auto group = kit::Box(SideSlot(parent, "GiftSlot", kLeft, 1), "GiftGroup").Hidden();
  kit::Icon(group, "Glow", "ui/glow", 260).Tint(Color().WithAlpha(0.45f));
  const auto button = kit::PictureButton(group, "DailyGift", "meta/gift", kSideButtonSize, "lobby.gift");
  view.dailyRewardGroup = group;
  view.dailyRewardNotify = RedDot(button.OnClick(view, &LobbyView::ShowDailyGiftBtnHandle));

  // On the screen itself, so that it ticks from before the button appears.
  auto& countdown = view.GetObject().Add<UIDigitalCountdown>();
  const auto time = kit::Value(button, "Countdown", {}, kit::Outlined(34, kit::kGold)).AlongBottom(44, -70, -20);
  // The component is on the screen and its text is on the button, so the two have to be joined by
  // hand.
  countdown.Use(*time, UICountdownExt::TimeFormat::hh_mm_ss);

  auto& trigger = view.GetObject().Add<DailyRewardTrigger>();
  trigger.uICountdown = countdown;
  view.dailyRewardTrigger = trigger;
  // The countdown starts once the chain is done, and not while the first daily gift is still to
  // come. The capture refers to the component itself rather than to the local name, so it outlasts
  // this function but not the component.
  view.onChainDone.Add(trigger, [&trigger] {
    if (!UserSaveData::Ins()->userDailyReward.isFirstTimeGetDailyReward) trigger.SetUpAndRunCountdown();
  });
  // Sets the countdown up again right after asking for the dialog, so the next round doesn't wait
  // for another onChainDone.
  countdown.onCountdownDone.Add(trigger, [&trigger] {
    trigger.ShowDailyGiftDialog();
    trigger.SetUpAndRunCountdown();
  });
  return button;
}

void AddLevelJump(Object& parent, LobbyView& view) {
  // The field, the gap and the button take 240 + 12 + 120 = 372 of the row's 400.
  const auto row = kit::Row(parent, "TestGroup", 12).At(Anchor::Top, {0, -560}, {400, 120});
  row.Add<UIUpdateInputRect>().rect = row;
  view.testGroup = row;
  view.testGroupField = kit::TextField(row, "LevelField", {240, 120});
  kit::RoundButton(row, "Jump", "ui/icon_forward", kit::Hue::Purple, 120).OnClick(view, &LobbyView::SetTestField);
}

}  // namespace

LobbyButtons BuildLobbyLayout(Object& root, LobbyView& view) {
  const auto screen = kit::Screen(root, kLobbySorting);
  // Everything on the screen goes under this one box, so that a single fade covers it all.
  const auto controls = kit::Box(root, "Controls");
  screen->Animate(controls, ui::Transition::Fade());

  AddTopButtons(controls, view);
  AddLevelPlates(controls, view);
  AddLevelJump(controls, view);
  // Row 1, because row 0 on the right belongs to the level strip's map button, 224 higher.
  AddLeagueButtonIcon(kit::PictureButton(SideSlot(controls, "LeagueSlot", kRight, 1), "League", "meta/league_bronze",
                                         kSideButtonSize, "lobby.league")
                          .OnClick(view, &LobbyView::ShowLeaderboardBtnHandle));

  const auto bookSlot = FlankSlot(controls, "BookSlot", kLeft);
  const auto inventorySlot = FlankSlot(controls, "InventorySlot", kRight);
  // The initialisers run in the order written, so this is also the order in which the objects are
  // created. The fish book and the inventory get no handler here, and the caller has to bind them.
  const LobbyButtons buttons{
      .play = PlayButton(controls).OnClick(view, &LobbyView::StartGameBtnHandle),
      .shop = kit::PictureButton(SideSlot(controls, "ShopSlot", kLeft, 0), "Shop", "meta/shop", kSideButtonSize,
                                 "lobby.shop")
                  .OnClick(view, &LobbyView::ShopBtnHandle),
      .fishBook = kit::PictureButton(bookSlot, "FishBook", "meta/book", kFlankSize, "lobby.book").Hidden(),
      .inventory = kit::PictureButton(inventorySlot, "Inventory", "meta/inventory", kFlankSize, "lobby.bag").Hidden(),
      .dailyGift = AddDailyGift(controls, view),
  };
  view.playBtnTrans = buttons.play;
  // The view gets the slot as well as the button: the slot is a place that exists even while the
  // button is hidden.
  view.fishBookPoint = bookSlot;
  view.fishBookGroup = buttons.fishBook;
  view.fishbookNotify = RedDot(buttons.fishBook);
  view.inventoryPoint = inventorySlot;
  view.inventoryGroup = buttons.inventory;
  return buttons;
}

void BuildLobbyView(Object& root) {
  // The view has to exist before the layout, which binds handlers to it and fills its fields.
  auto& view = root.Add<LobbyView>();
  const LobbyButtons buttons = BuildLobbyLayout(root, view);
  buttons.fishBook.OnClick(view, &LobbyView::FishStoreBtnHandle);
  buttons.inventory.OnClick(view, &LobbyView::AreaBtnHandle);
}

}  // namespace game
