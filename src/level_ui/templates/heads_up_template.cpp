/*
 * Lays out the display along the top of the screen and registers the texts that pop up in the
 * water. AddHeadsUpDisplay places the first line, the frenzy line, the growth bar and the speed
 * timer, and for a timed level adds a clock and an exp bar that work with the growth bar.
 * AddScorePopups comes later and aims at the score counter made here, so the display has to be
 * built before it.
 */
#include "engine/ui/floating_number.h"
#include "level/score/floating_text_controller.h"
#include "level/score/frenzy_text_controller.h"
#include "level_ui/followers/score_text.h"
#include "level_ui/growth/ui_menu_growth_time_mode.h"
#include "level_ui/templates/growth_bar_template.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/ui_countdown.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

// The middles of the first and the third line, and the top of the growth bar between them.
constexpr float kFirstLine = -80.f;
// A distance down from the top, hence positive, where the lines are offsets and negative. The bar
// is 128 high and ends at 252; the third line, 72 high around 308, starts at 272.
constexpr float kGrowthTop = 124.f;
constexpr float kThirdLine = -308.f;
constexpr Color kAlert = Color::Hex(0xff6b5e);

void AddFirstLine(Object& parent, UIIngame& hub) {
  hub.scoreTxt = kit::Counter(parent, "Score", "ui/trophy", 300).CenterAt(Anchor::TopLeft, {214, kFirstLine});
  hub.levelTxt = kit::Value(parent, "Level", {}, kit::Outlined(52)).CenterAt(Anchor::Top, {0, kFirstLine}, {300, 72});
  hub.levelLocalize = {"Level", "hud.level"};
  hub.extraLifeTxt = kit::Counter(parent, "Lives", "ui/life", 168).CenterAt(Anchor::TopRight, {-264, kFirstLine});
  hub.pauseBtn = kit::RoundButton(parent, "Pause", "ui/icon_pause", kit::Hue::Blue, 120)
                     .CenterAt(Anchor::TopRight, {-100, kFirstLine});
}

// Both texts fit their width and the row aligns left, so the multiplier stays right behind the
// word, however long that is. The controller holds the word, the hub the multiplier.
void AddFrenzy(Object& parent, UIIngame& hub) {
  const auto line = kit::Row(parent, "Frenzy", 12).CenterAt(Anchor::TopLeft, {208, kThirdLine}, {320, 72});
  line.Align(Anchor::Left);
  auto& frenzy = line.Add<FrenzyTextController>();
  frenzy.uiIngame = hub;
  frenzy.contentTxt = kit::Value(line, "Word", {}, kit::Outlined(46)).FitWidth();
  hub.frenzyBonusTxt = kit::Value(line, "Multiplier", {}, kit::Outlined(54, kit::kGold)).FitWidth();
}

// A countdown that shows only as text: it gets neither a button nor a mask, unlike the one from
// AddSkillButton.
kit::Widget<UICountdown> AddTimer(Object& parent, std::string name, std::string_view icon, float width) {
  const auto counter = kit::Counter(parent, std::move(name), icon, width);
  auto& timer = counter.Add<UICountdown>();
  timer.timeTxt = counter;
  return {counter.GetRect(), timer};
}

// The component goes on the bar's object, but the clock and the exp bar go on `parent`, since they
// stand on the third line and not inside the bar.
UIMenuGrowth& AddTimedGrowth(Object& barRoot, Object& parent, UIIngame& hub) {
  auto& bar = barRoot.Add<UIMenuGrowthTimeMode>();
  const auto timer = AddTimer(parent, "Timer", "ui/clock", 264).CenterAt(Anchor::Top, {24, kThirdLine});
  timer->_alertColor = kAlert;
  timer->timeTxt->SetSize(54);
  timer->onCdDone.Add(bar, &UIMenuGrowthTimeMode::OnTimeEnd);
  // Hub and bar share one countdown. hub.timeCd is assigned only for timed levels, and the lose
  // panel checks it to tell whether time can have run out.
  hub.timeCd = bar.uiTimeCountdown = timer;

  const auto exp =
      kit::Bar(parent, "Exp", kit::BarLook::Green, {280, 56}).CenterAt(Anchor::TopRight, {-188, kThirdLine});
  bar.sliderExp = exp;
  bar.currentExpTxt = exp.Text();
  return bar;
}

// The group starts hidden, and the hub gets it as testGroup to switch it on.
void AddTesterButtons(Object& parent, UIIngame& hub) {
  const auto group = kit::Row(parent, "Tester", 8).CenterAt(Anchor::Top, {0, -440}, {520, 120}).Hidden();
  const auto add = [&](std::string name, std::string_view icon, void (UIIngame::*tool)()) {
    kit::RoundButton(group, std::move(name), icon, kit::Hue::Purple, 120).OnClick(hub, tool);
  };
  add("Win", "ui/icon_flag", &UIIngame::ForceTest);
  add("Grow", "ui/icon_up", &UIIngame::ForceTest1);
  add("Starfish", "ui/starfish", &UIIngame::ForceTest2);
  // Straight out, with nothing booked: to look at the lobby again without finishing the level.
  add("Lobby", "ui/icon_left", &UIIngame::TutorialBackToLobby);
  hub.testGroup = group;
}

// The common base of both popup templates, so that they look alike: one line that doesn't wrap,
// centred in a 520 by 96 box.
ui::Text& BuildPopupText(Object& root) {
  ui::RectOf(root).Centered({520, 96});
  return root.Add<ui::Text>(kit::Outlined(60)).NoWrap();
}

void BuildScoreText(Object& root) {
  auto& label = root.Add<ScoreText>();
  label.contentTxt = BuildPopupText(root);
  label.rectTrans = ui::RectOf(root);
}

void BuildFloatingNumber(Object& root) {
  BuildPopupText(root);
  root.Add<ui::FloatingNumber>();
}

}  // namespace

void AddHeadsUpDisplay(Object& parent, UIIngame& hub, bool timed) {
  kit::Make<ui::Image>(parent, "Shade", {}, kit::kDim.WithAlpha(0.4f)).AlongTop(400)->FadeDown();
  AddFirstLine(parent, hub);
  AddFrenzy(parent, hub);

  Object& barRoot = kit::Box(parent, "GrowthBar").AlongTop(kGrowthBarHeight, kGrowthTop, kit::kMargin);
  // Both kinds are held as UIMenuGrowth, so BuildGrowthBar serves either. The assignment has to
  // come first, as the next line dereferences it.
  hub.menuGrowth = timed ? AddTimedGrowth(barRoot, parent, hub) : barRoot.Add<UIMenuGrowth>();
  BuildGrowthBar(barRoot, *hub.menuGrowth);

  hub.speedBoostCd =
      AddTimer(parent, "SpeedTimer", "boosters/speed_boost", 184).CenterAt(Anchor::TopLeft, {156, -408}).Hidden();
  AddTesterButtons(parent, hub);
}

void AddScorePopups(Object& parent, UIIngame& hub) {
  const auto layer = kit::Box(parent, "ScorePopups");
  auto& popups = layer.Add<FloatingTextController>();
  popups.controller = hub.gameController;
  popups.rectParent = layer;
  // The popups update and aim at the counter in the display; without hub.scoreTxt the next line
  // would dereference nothing.
  popups.totalScoreTxt = hub.scoreTxt;
  popups.scorePoint = hub.scoreTxt->GetRect();
  popups.numberTxt = Template("UI/Level/ScoreText", BuildScoreText);
  popups.number = Template("UI/Level/FloatingNumber", BuildFloatingNumber);
}

}  // namespace game
