/*
 * Builds the league's board, the count after a level and the promotion, and registers each under
 * its dialog path. They share their pieces: BuildRow makes the rows of the lists as well as those
 * that stand alone, AddBoard makes a scrolling board, and AddLadder the row of tiers. The builders
 * mostly store references in the dialog components, which run the show later. Where an animation
 * is needed, the builder stores a function that makes the tween, and the tween's last step calls
 * back into a component to start the next stage.
 */
#include "meta/templates/league_templates.h"

#include <array>

#include "data/config/meta/leaderboard_config.h"
#include "foundation/kit/kit.h"
#include "foundation/view/ui_view_id.h"
#include "lobby/widgets/animation_do_tween_manager.h"
#include "meta/league/leaderboard_dialog.h"
#include "meta/league/leaderboard_enhance_scroller.h"
#include "meta/league/leaderboard_rank_up_controller.h"
#include "meta/league/leaderboard_scroller_controller.h"
#include "meta/league/leaderboard_scroller_item.h"
#include "meta/league/league_dialog.h"
#include "meta/league/league_ui_data.h"
#include "meta/league/new_league_dialog.h"

namespace game {
namespace {

constexpr float kRowHeight = 128.f;
constexpr float kRowWidth = 860.f;
constexpr float kTailWidth = 208.f;  // the score's end of a row
constexpr float kRungGap = 176.f;    // between the middles of two rungs of the ladder
constexpr float kRungIcon = 132.f;
constexpr int kVisibleRows = 8;
// Runs from the lowest tier to the highest; AddLadder places the rungs from left to right in this
// order.
constexpr std::array kTiers{LeagueTier::Bronze, LeagueTier::Silver, LeagueTier::Gold, LeagueTier::Platinum,
                            LeagueTier::Champion};

const Template& RowTemplate();

// Used in two ways: as the list's template through RowTemplate, and directly on a new child by
// AddLooseRow. Anything added here therefore appears in both kinds of row.
void BuildRow(Object& root) {
  ui::RectOf(root).Centered({kRowWidth, kRowHeight});
  auto& row = root.Add<LeaderboardScrollerItem>();
  row.canvasGroup = root.Add<ui::CanvasGroup>();
  // The middle is made before the two ends because they overlap it by 12 units: the head covers 0
  // to 144, the middle 132 to 664, and the tail 652 to 860. Made later, the ends lie on top and
  // hide the seams.
  row.midPart = kit::Card(root, "Mid", kit::CardLook::Raised).Stretch({132, 6, 196, 6});
  row.headPart = kit::Card(root, "Head", kit::CardLook::Raised).AlongLeft(144, 0, 6);
  row.tailPart = kit::Card(root, "Tail", kit::CardLook::Raised).AlongRight(kTailWidth, 0, 6);
  row.headPartOtherUserColor = Color::Hex(0xcfe3f7);
  row.midPartOtherUserColor = Color();
  row.tailPartOtherUserColor = Color::Hex(0xe6f0fa);
  row.headPartMainUserColor = Color::Hex(0xffc640);
  row.midPartMainUserColor = Color::Hex(0xfff0b8);
  row.tailPartMainUserColor = Color::Hex(0xffdc73);

  const auto badges = kit::Box(row.headPart->GetObject(), "Badges");
  for (const std::string_view medal : {"ui/medal_gold", "ui/medal_silver", "ui/medal_bronze"}) {
    row.rankGroup.emplace_back(kit::Icon(badges, "Medal", medal, 108).CenterAt(Anchor::Center).Hidden());
  }
  // Comes after gold, silver and bronze, so the group's index 0 to 2 is a medal and index 3 the
  // plain look. The box is empty, which leaves the rank's number alone on the card. All four start
  // hidden.
  row.rankGroup.emplace_back(kit::Box(badges, "Plain").Hidden());
  row.rankTxt = kit::Value(row.headPart->GetObject(), "Rank", "0", kit::Outlined(46)).Stretch({8, 8, 8, 8});

  const auto frame = kit::Picture(root, "Frame", "meta/frame").CenterAt(Anchor::Left, {212, 0}, Vec2(112));
  row.avatarContainer = kit::Icon(frame, "Avatar", "avatars/pip", 84).CenterAt(Anchor::Center);
  row.border = kit::Picture(frame, "Border", "meta/frame").Stretch();
  // The frame's own picture is made clear and serves only as a holder of the right size; what
  // shows is the border, which is made after the avatar and so lies over it.
  frame->SetColor(Color().WithAlpha(0.f));
  // The avatar's frame ends at 212 + 56 = 268, so the name starts 16 units after it; on the right
  // it stops 8 units short of the tail.
  row.userNameTxt = kit::Value(root, "Name", {}, kit::Ink(42)).Stretch({284, 16, 216, 16}).Align(Anchor::Left);
  const ui::TextStyle scoreStyle = kit::Ink(46);
  const auto score =
      kit::Amount(root, "Score", "ui/starfish", scoreStyle).CenterAt(Anchor::Right, {-kTailWidth / 2.f, 0});
  row.scoreTxt = score;
  // The top league has no ceiling, so a long career's score shrinks to stay in its end of the row.
  constexpr float kScoreMargin = 12.f, kIconEms = 1.4f, kIconGap = 8.f;
  // The width left for the digits: 208 - 24 for the margins - 46 × 1.4 = 64.4 for the icon - 8 for
  // the gap, which is 111.6. Wrapping is turned off below so that a long number shrinks instead of
  // breaking into two lines.
  ui::FitWidth(score->GetObject()).maxSize.x = kTailWidth - 2.f * kScoreMargin - scoreStyle.size * kIconEms - kIconGap;
  score->NoWrap();

  auto& defeated = root.Add<AnimationDOTweenManager>();
  row.defeatedAnim = defeated;
  // The entry is a function, so the sequence is made when it is played and not while the row is
  // built. Capturing root by reference holds because the manager is a component of that same
  // object.
  defeated.anims.push_back({[&root] {
    return Tween::Sequence(root)
        .Append(Tween::Scale(root, 0.93f, 0.1f).RealTime())
        .Append(Tween::Scale(root, 1.f, 0.25f).Ease(Ease::OutBack).RealTime());
  }});
}

const Template& RowTemplate() {
  // Made on the first call and shared from then on, so each board and scroller refers to the same
  // row template.
  static const Template row("UI/Dialogs/LeaderboardRow", BuildRow);
  return row;
}

/// A row that is not in a list.
LeaderboardScrollerItem& AddLooseRow(Object& parent, std::string name) {
  // BuildRow runs on the new child and adds the item component, which is why the lookup below can
  // be dereferenced.
  Object& holder = parent.AddChild(std::move(name), BuildRow);
  return *holder.Get<LeaderboardScrollerItem>();
}

// A short-lived handle for the builders. The controller is a reference to a component on the list
// inside the card, so a Board must not be kept longer than that object; the card is given apart
// because callers size or fade it as a whole.
struct Board {
  kit::Widget<ui::Image> card;
  LeaderboardScrollerController& controller;
};

Board AddBoard(Object& parent, std::string name) {
  const auto card = kit::Card(parent, std::move(name), kit::CardLook::Slot);
  const auto list = kit::List(card, "List", 8).Stretch(12);
  auto& board = list.Add<LeaderboardScrollerController>();
  board.scroller = *list;
  board.scrollItemSample = RowTemplate();
  return {card, board};
}

// There is a rung for each tier but one bar fewer, since a bar joins two rungs: bars[0] leads from
// rungs[0] to rungs[1].
struct Ladder {
  std::vector<Ref<UILeagueItem>> rungs;
  std::vector<Ref<UILeageWaveItem>> bars;
  Ref<ui::RectTransform> selectBar;
};

// Lays the tiers out around the middle of the box. Each bar is made after the rung on its left and
// would cover that rung's edge, so a last pass moves the rungs to the end of the sibling order.
Ladder AddLadder(Object& parent) {
  Ladder ladder;
  const auto box = kit::Box(parent, "Ladder").High(248);
  // Made first, so the glow stays behind both the bars and the rungs. It starts at the rungs'
  // height, on the middle one.
  const auto select = kit::Icon(box, "Select", "ui/glow", 220).Tint(kit::kGold).CenterAt(Anchor::Center, {0, 30});
  select.Add<kit::Pulse>(0.06f, 1.4f);
  ladder.selectBar = select.GetRect();
  // With five tiers this is -176 × 4 / 2 = -352, so the rungs stand at -352, -176, 0, 176 and 352.
  const float first = -kRungGap * static_cast<float>(kTiers.size() - 1) / 2.f;
  for (std::size_t i = 0; i < kTiers.size(); ++i) {
    const float x = first + kRungGap * static_cast<float>(i);
    if (i > 0) {
      // The gap between two icons is 176 - 132 = 44; the extra 28 tucks 14 units of the bar under
      // each of them. The bar's middle lies half a gap to the left of the current rung, for
      // example at -264 between the first two.
      const auto bar = kit::Bar(box, fmt::format("Bar{}", i), kit::BarLook::Gold, {kRungGap - kRungIcon + 28, 24})
                           .CenterAt(Anchor::Center, {x - kRungGap / 2, 40});
      auto& wave = bar.Add<UILeageWaveItem>();
      // A bar belongs to the tier it leads to, the rung on its right.
      wave.tier = kTiers[i];
      wave.slider = *bar;
      ladder.bars.emplace_back(wave);
    }
    const auto rung = kit::Box(box, fmt::format("Rung{}", i)).CenterAt(Anchor::Center, {x, 30}, {kRungGap, 220});
    auto& item = rung.Add<UILeagueItem>();
    item.tier = kTiers[i];
    kit::Icon(rung, "Icon", LeagueLook(kTiers[i]).iconSprite, kRungIcon).At(Anchor::Top, {0, -4});
    item.leagueName = kit::Label(rung, "Name", {}, kit::Ink(28)).AlongBottom(40, 40, 4);
    const auto count =
        kit::Amount(rung, "Players", "ui/icon_person", kit::Ink(28, kit::kSoftInk)).CenterAt(Anchor::Bottom, {0, 16});
    count.Image().SetColor(kit::kSoftInk);
    item.totalPlayerDisplay = count;
    ladder.rungs.emplace_back(item);
  }
  // The rungs' pictures go over the bars.
  for (const Ref<UILeagueItem>& rung : ladder.rungs) rung->GetObject().SetSiblingIndex(-1);
  return ladder;
}

// Stacks the ladder, the condition, the counts, the board and the player's row in one column. The
// other parts have fixed heights and the board is flexible, so it takes what they leave.
void BuildLeaderboardDialog(Object& root) {
  auto& dialog = root.Add<LeaderboardDialog>();
  const auto frame = kit::DialogFrame(root, "league.title", {1000, 1640});
  frame.panel.CenterAt(Anchor::Center, {0, -40});
  kit::CloseButton(frame.panel).OnClick(dialog, &View::Hide);
  const auto column = kit::Column(frame.body, "Column", 16).Stretch();

  const Ladder ladder = AddLadder(column);
  dialog.leagueItems = ladder.rungs;
  dialog.leageWaveItems = ladder.bars;
  dialog.selectBar = ladder.selectBar;

  const auto condition = kit::Card(column, "Condition", kit::CardLook::Gold).High(96);
  dialog.conditionGameObj = condition;
  kit::Icon(condition, "Starfish", "ui/starfish", 72).At(Anchor::Left, {20, 0});
  dialog.conditionText = kit::Label(condition, "Text", {}, kit::Ink(40)).Stretch({108, 8, 24, 8});
  dialog.conditionLocalizeObj = {.localizedContent = "league.condition"};

  const auto info = kit::Row(column, "Info", 16).High(72);
  kit::Icon(info, "People", "ui/icon_person", 56).Tint(kit::kSoftInk);
  dialog.totalPlayerDisplayText = kit::Value(info, "Players", {}, kit::Ink(40)).FitWidth();
  kit::Spacer(info);
  dialog.topPercentText = kit::Label(info, "TopPercent", {}, kit::Ink(40)).Wide(520).Align(Anchor::Right);
  dialog.topPercentLocalizeObj = {.localizedContent = "league.top_percent"};

  const Board board = AddBoard(column, "Board");
  board.card.Flexible();
  dialog.leaderboardScrollerController = board.controller;
  // Sits on the same object as the board's controller and uses the same row template, so both work
  // with identical cells.
  board.controller.GetObject().Add<LeaderboardEnhanceScroller>().sample = RowTemplate();

  const auto you = kit::Box(column, "You").High(kRowHeight);
  // Stands outside the list, so the player's own row stays in view however far the board is
  // scrolled.
  dialog.userLeagueInfo = AddLooseRow(you, "Row");
  dialog.layoutGroupRects = {column.GetRect()};
}

// Builds two versions of the result in the same place: an animated board with a counting row, and
// a final board with a final row for a skip. Both boards start fully transparent, and LeagueDialog
// decides which set is seen.
void BuildLeagueDialog(Object& root) {
  auto& dialog = root.Add<LeagueDialog>();
  const auto frame = kit::DialogFrame(root, {}, {1000, 1600});
  frame.panel.CenterAt(Anchor::Center, {0, -40});
  // The frame gets no title string, because its title is handed to the dialog as a place for the
  // league's name.
  dialog.leagueNames.emplace_back(*frame.title);
  const auto column = kit::Column(frame.body, "Column", 16).Stretch();

  const auto header = kit::Box(column, "Header").High(260);
  kit::Rays(header, 420).CenterAt(Anchor::Center);
  dialog.leagueIcons.emplace_back(kit::Icon(header, "Icon", "meta/league_bronze", 240).CenterAt(Anchor::Center));

  const auto stack = kit::Box(column, "Stack").Flexible();
  const Board skipBoard = AddBoard(stack, "FinalBoard");
  dialog.leaderboardUI_Skip = skipBoard.controller;
  dialog.leaderboardUI_Skip_CanvasGroup = skipBoard.card.Add<ui::CanvasGroup>(0.f);

  const Board animatedBoard = AddBoard(stack, "Board");
  auto& animated = animatedBoard.controller;
  Object& animatedCard = animatedBoard.card;
  dialog.leaderboardUI_CanvasGroup = animatedCard.Add<ui::CanvasGroup>(0.f);
  auto& rankUp = animatedCard.Add<LeaderboardRankUpController>();
  rankUp.scroller = animated;
  rankUp.totalCellVisible = kVisibleRows;
  dialog.leaderboardUI = rankUp;
  // A loose row on the card and not a cell of the list, so that it can travel over the board
  // independently of scrolling.
  LeaderboardScrollerItem& clone = AddLooseRow(animatedCard, "Clone");
  animated.cloneScrollItem = clone;
  // A clear layer made after the list and the clone, so while it is shown it takes the touches
  // meant for them. It starts hidden.
  const auto blocker = kit::Wash(animatedCard, "Blocker", Color().WithAlpha(0.f)).Hidden();
  blocker->BlockTouches();
  rankUp.maskBlockRaycast = blocker;
  // Closes the circle: the show below starts RunAnim, and its end is reported back to the dialog
  // here.
  rankUp.OnRankUpDone.Add(dialog, &LeagueDialog::DoneLeaderboardAnim);

  // The counting row sits where the player's row stands on the board.
  const auto rowPlace = kit::Box(stack, "Rows").CenterAt(Anchor::Center, {}, {kRowWidth, kRowHeight});
  LeaderboardScrollerItem& counting = AddLooseRow(rowPlace, "Counting");
  LeaderboardScrollerItem& final = AddLooseRow(rowPlace, "Final");
  dialog.userLeagueCurrentInfo = counting;
  // BuildRow gives every row a canvas group, so it can be dereferenced here and below.
  dialog.userLeagueCurrentInfo_CanvasGroup = *counting.canvasGroup;
  dialog.userLeagueCurrentInfo_Skip = final;
  dialog.userLeagueCurrentInfo_Skip_CanvasGroup = *final.canvasGroup;
  dialog.starfishRect = counting.scoreTxt->GetObject().Parent();

  auto& countingAnim = counting.GetObject().Add<AnimationDOTweenManager>();
  dialog.userLeagueCurrentInfoAnim = countingAnim;
  // Swells the row to 1.06 and back in 0.8 seconds and repeats without end, so it runs until
  // something stops it.
  countingAnim.anims.push_back({[&counting] {
    return Tween::Sequence(counting)
        .Append(Tween::Scale(counting.GetObject(), 1.06f, 0.4f).Ease(Ease::InOutSine).RealTime())
        .Append(Tween::Scale(counting.GetObject(), 1.f, 0.4f).Ease(Ease::InOutSine).RealTime())
        .Loops(Tween::kForever);
  }});

  auto& boardShow = animatedCard.AddChild("Show").Add<AnimationDOTweenManager>();
  dialog.leaderboardUIAnim = boardShow;
  // The first two statements take effect as soon as the animation is started, before anything
  // fades. Then both loose rows fade out together in 0.25 seconds, the board fades in over 0.3,
  // and only then, after 0.55 seconds, does the rank-up begin, so the player's move is not played
  // on a board that is still invisible.
  boardShow.anims.push_back({[&dialog, &rankUp, &animated] {
    dialog.leaderboardUI_CanvasGroup->blocksTouches = true;
    animated.ToggleCloneCell(true);  // the board comes in as it stood before the level, the player at the old rank
    return Tween::Sequence(dialog)
        .Append(Tween::Fade(dialog.userLeagueCurrentInfo_CanvasGroup, 0.f, 0.25f).RealTime())
        .Join(Tween::Fade(dialog.userLeagueCurrentInfo_Skip_CanvasGroup, 0.f, 0.25f).RealTime())
        .Append(Tween::Fade(dialog.leaderboardUI_CanvasGroup, 1.f, 0.3f).RealTime())
        .AppendCallback(rankUp, &LeaderboardRankUpController::RunAnim);
  }});

  const auto footer = kit::Box(column, "Footer").High(152);
  kit::LinkButton(footer, "Skip", "common.skip")
      .CenterAt(Anchor::Center, {}, {400, 120})
      .OnClick(dialog, &LeagueDialog::SkipAnim);
  // Shares the middle of the footer with Skip and starts hidden, so the two must be exchanged and
  // not shown together.
  const auto next = kit::Button(footer, "Continue", "common.continue").CenterAt(Anchor::Center, {}, {520, 144});
  next.OnClick(dialog, &View::Hide).Hidden();
  dialog.continueButtonObj = next;
}

// Shows the promotion in two stages: the crest grows, then the ladder moves on. The bronze
// pictures given here are only what the images hold until another league's sprite is set.
void BuildNewLeagueDialog(Object& root) {
  auto& dialog = root.Add<NewLeagueDialog>();
  const auto overlay = kit::Overlay(root, Color::Hex(0x0b2a55, 0.96f));
  const auto stage = kit::Box(root, "Stage");
  overlay->Animate(stage, ui::Transition::Pop());

  kit::Label(stage, "Title", "league.promoted", kit::Outlined(96, kit::kGold))
      .CenterAt(Anchor::Center, {0, 720}, {960, 140});
  const auto show = kit::Box(stage, "Promotion").CenterAt(Anchor::Center, {0, 300}, Vec2(560));
  dialog.startAnimNode = show;
  kit::Rays(show, 900).CenterAt(Anchor::Center);
  // The crest is drawn in three layers from back to front: this dark copy shifted right and down,
  // a larger faint one, and the picture itself.
  dialog.iconShadow = kit::Icon(show, "Shadow", "meta/league_bronze", 430)
                          .CenterAt(Anchor::Center, {10, -16})
                          .Tint(Color::Hex(0x000000, 0.35f));
  dialog.iconFade =
      kit::Icon(show, "Fade", "meta/league_bronze", 470).CenterAt(Anchor::Center).Tint(Color().WithAlpha(0.35f));
  const auto icon = kit::Icon(show, "Icon", "meta/league_bronze", 420).CenterAt(Anchor::Center);
  dialog.iconOverlays.emplace_back(icon);
  const auto name = kit::Label(stage, "Name", {}, kit::Outlined(76)).CenterAt(Anchor::Center, {0, -60}, {960, 110});
  dialog.leagueNames.emplace_back(name);
  dialog.defeatedPercentText =
      kit::Label(stage, "Defeated", {}, kit::Outlined(46)).CenterAt(Anchor::Center, {0, -170}, {900, 80});
  dialog.defeatedPercentLocalizeObj = {.localizedContent = "league.defeated_percent"};

  const auto ladderCard = kit::Panel(stage, "LadderCard", {980, 340}).CenterAt(Anchor::Center, {0, -420});
  const Ladder ladder = AddLadder(kit::Box(ladderCard, "Inner").Stretch({20, 40, 20, 40}));
  dialog.leagueItems = ladder.rungs;
  dialog.leageWaveItems = ladder.bars;
  dialog.selectBar = ladder.selectBar;

  // Its own object, so that a skip can switch it off and leave the pictures.
  auto& promotion = show.GetObject().AddChild("Animator").Add<AnimationDOTweenManager>();
  // Starts the first stage without a call from the dialog; the end of its tween starts the second.
  promotion.autoPlay = true;
  dialog.skipNewLeagueAnimation.emplace_back(promotion);
  // The picture's reference is captured by value because the local widget is gone by the time this
  // runs. The small scale is set here and not while building, so the picture keeps its full size
  // if the animation is never started.
  promotion.anims.push_back({[&dialog, icon = Ref<Object>(icon)] {
    icon->SetLocalScale(0.1f);
    return Tween::Sequence(dialog)
        .Append(Tween::Scale(icon, 1.f, 0.6f).Ease(Ease::OutBack).RealTime())
        .AppendCallback(dialog, &NewLeagueDialog::DoRankUpAnimation);
  }});

  // A tap may come in either stage, so both are skipped, the crest's growth first and then the
  // ladder's move.
  const auto skip = kit::TapArea(stage, "Skip").OnClick(dialog, [&dialog] {
    dialog.SkipNewLeagueAnim();
    dialog.SkipRankUpAnim();
  });
  // Moves the tap area behind everything else on the stage, so that Continue still gets its own
  // taps.
  skip.GetObject().SetSiblingIndex(0);
  kit::Button(stage, "Continue", "common.continue")
      .CenterAt(Anchor::Bottom, {0, 180}, {520, 144})
      .OnClick(dialog, &View::Hide);
}

}  // namespace

// Reuses the button's existing image: the component changes that image's picture, and the answered
// widget refers to the same one, so no second icon is made.
kit::Widget<ui::Image> AddLeagueButtonIcon(const kit::Widget<ui::Button>& button) {
  auto& crest = button.Add<UILeagueButtonInLobby>();
  crest.leagueIcon = button.Image();
  return {button.Image().GetRect(), button.Image()};
}

void RegisterLeague(Catalog& catalog) {
  using enum UIViewId::Dialogs;
  // Inside this function the dialog names mean the enumerators brought in by the using
  // declaration, not the classes of the same names.
  catalog.AddTemplate(UIViewId::Path(LeaderboardDialog), BuildLeaderboardDialog);
  catalog.AddTemplate(UIViewId::Path(LeagueDialog), BuildLeagueDialog);
  catalog.AddTemplate(UIViewId::Path(NewLeagueDialog), BuildNewLeagueDialog);
}

}  // namespace game
