/*
 * Builds the hidden win panel: a title, a report of score, catch and coins, and a tap area to go
 * on. The builders hand their objects to one UIResult, for it to fill and show; a timed level gets
 * the derived UIResultTimeMode and a further card. Pop-ins, effects and sounds hang on objects
 * being switched on, so building the panel plays nothing. AddCoinFlights has to come after
 * AddReport, since it reads the cards and the coin that AddReport stores in the panel. Collecting
 * the coins swaps the button for the multiplier bar, whose borders and values AddMultiplier
 * records.
 */
#include "level_ui/growth/ui_menu_growth_time_mode.h"
#include "level_ui/panels/report_object.h"
#include "level_ui/panels/ui_result_time_mode.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/show_effects.h"
#include "level_ui/ui_ingame.h"
#include "lobby/templates/coin_flight.h"
#include "lobby/widgets/collect_gold_anim.h"

namespace game {
namespace {

constexpr int kCards = 6;

/// A stretch of the multiplier bar.
struct Section {
  float multiplier;
  float width;
  const char* plate;
};

// The widths add up to 848, which leaves 12 units at either end of the 872 wide track. The higher
// the multiplier, the narrower its section.
constexpr Section kSections[] = {{1.5f, 200.f, "ui/bar_green"},
                                 {2.f, 160.f, "ui/bar_gold"},
                                 {3.f, 128.f, "ui/bar_red"},
                                 {2.f, 160.f, "ui/bar_gold"},
                                 {1.5f, 200.f, "ui/bar_green"}};

Object& AddTitle(Object& root, UIIngame& hub) {
  const auto title = kit::Box(root, "Title").Hidden();
  // The fireworks and confetti go first, so that they burst behind the hero and the ribbon, not over its words.
  AddEffect(title, "fireworks", {0, 240}, 1.2f);
  AddEffect(title, "confetti", {-420, -360}, 1.5f).SetLocalRotation(-20.f);
  AddEffect(title, "confetti", {420, -360}, 1.5f).SetLocalRotation(20.f);
  const auto emblem = kit::Box(title, "Emblem").CenterAt(Anchor::Center, {0, 260}, {});
  AddEffect(emblem, "shine", {}, 2.4f);
  AddHeroPicture(emblem, hub, 420);
  PopIn(emblem);
  const auto banner = kit::Box(title, "Banner").CenterAt(Anchor::Center, {0, -40}, {});
  // The 1.3 belongs to the ribbon and not to the banner, because PopIn ends at scale 1 and would
  // undo it there.
  kit::Ribbon(banner, "hud.level_complete", 760).GetObject().SetLocalScale(1.3f);
  PopIn(banner, 0.15f);
  SoundTrigger::OnShow(title, SoundDefine::ambLevelCompleted);
  SoundTrigger::OnShow(emblem, SoundDefine::ambFirework);
  return title;
}

/// A caption over a number.
kit::Widget<ui::Text> AddFigure(Object& row, std::string name, std::string_view key, const ui::TextStyle& style) {
  const auto figure = kit::Box(row, std::move(name)).Flexible();
  const auto number = kit::Value(figure, "Label", {}, style).Stretch({8, 8, 8, 52});
  kit::Label(figure, "Caption", key, kit::Ink(36)).AlongTop(48, 12, 8)->NoWrap();
  // Pairs the place of the whole figure with the text of its number, so a caller can lay out the
  // one and write to the other.
  return {figure.GetRect(), *number};
}

void AddScore(Object& body, UIResult& panel) {
  const auto card = kit::Card(body, "ScoreCard", kit::CardLook::Gold).High(192);
  card.Add<ui::HorizontalLayout>().Pad({24, 0}).FillAcross();
  for (const char* tier : {"bronze", "silver", "gold"}) {
    // The three medals share the card with the score and start hidden. The panel gets each under
    // its tier's name, so that it can pick one by that name.
    const auto badge = kit::Box(card, fmt::format("medal_{}", tier)).Wide(220).Hidden();
    kit::Rays(badge, 340, {});
    kit::Icon(badge, "Medal", fmt::format("ui/medal_{}", tier), 208);
    AddEffect(badge, "sparkles");
    PopIn(badge, 0.6f);
    panel.badgeUI.push_back({tier, badge});
  }
  panel.scoreTxt = AddFigure(card, "Score", "hud.score", kit::Outlined(96));
}

void AddTimeFigures(Object& body, UIResultTimeMode& panel) {
  const auto card = kit::Card(body, "TimeCard", kit::CardLook::Blue).High(136);
  card.Add<ui::HorizontalLayout>().Pad({16, 0}).FillAcross();
  panel.timeReminingTxt = AddFigure(card, "TimeLeft", "hud.time_left", kit::Ink(56));
  panel.bonusScoreTxt = AddFigure(card, "TimeBonus", "hud.time_bonus", kit::Ink(56, kit::kGood));
  panel.totalScoreTxt = AddFigure(card, "Total", "hud.total", kit::Ink(56));
  PopIn(card, 0.2f);
  SoundTrigger::OnShow(card, SoundDefine::sfxTimeBonus);
}

void AddTip(Object& body, UIResult& panel) {
  const auto card = kit::Card(body, "Tip", kit::CardLook::Sunken);
  // The tip has no fixed height: its layout fits the card to a text that is not known yet.
  card.Add<ui::VerticalLayout>().Pad({32, 20, 32, 16}).FillAcross().FitLength();
  panel.funfactGroupObjs = {card, kit::Label(card, "Caption", "hud.fun_fact", kit::Ink(36, kit::kSoftInk))};
  panel.tipTxt = kit::Paragraph(card, "Text", {}, kit::Ink(36));
}

/// The coin fills with colour as the first of the flying ones arrives.
void AddPurse(Object& body, UIResult& panel) {
  const auto line = kit::Box(body, "Purse").High(120);
  const auto pill = kit::Picture(line, "Gold", "ui/pill_dark").CenterAt(Anchor::Center, {24, 0}, {360, 96});
  const auto socket =
      kit::Icon(pill, "Socket", "ui/coin", 128).CenterAt(Anchor::Left, {16, 0}).Tint(Color::Hex(0xb9b2a4));
  // Lies over the greyed coin of the socket and starts unfilled, so the grey shows until the fill
  // rises.
  panel.iconReward = kit::Icon(socket, "Coin", "ui/coin").Stretch()->Filled(ui::Fill::FromBottom, 0.f);
  panel.goldCollectTxt = kit::Value(pill, "Label", {}, kit::Outlined(68, kit::kGold)).Stretch({88, 0, 24, 0});

  Object& shower = AddEffect(pill, "coins", {}, 1.4f);
  // Switching the shower on is what starts the burst and its sound, so it has to be off until the
  // coins are multiplied.
  shower.SetActive(false);
  SoundTrigger::OnShow(shower, SoundDefine::sfxGetFeature);
  // The callback refers to the object and not to the local handle pill, which is gone by the time
  // it runs.
  panel.onMultiplied.Add(shower, [&shower, &counter = pill.GetObject()] {
    shower.SetActive(true);
    Punch(counter);
  });
}

void AddCoinFlights(Object& root, UIResult& panel) {
  for (const auto& card : panel.reports) {
    // The flights belong to the root and are made after the report, so the coins pass over it on
    // their way to the purse.
    card->anim = BuildCoinFlight(kit::Box(root, "Coins").CenterAt(Anchor::Center, {}, {}).Hidden(), FlightKind::Gold);
    card->destinationPoint = panel.iconReward->GetObject();
    card->perfectObj =
        kit::Badge(card->GetObject(), "Perfect", "hud.perfect", kit::Hue::Green).CenterAt(Anchor::Top).Hidden();
  }
}

Object& AddMultiplier(Object& footer, UIResult& panel) {
  const auto offer = kit::Box(footer, "Multiplier").Hidden();
  const auto bar = kit::Picture(offer, "Bar", "ui/bar_track").At(Anchor::Top, {0, -32}, {872, 104});
  bar->ScaleBorder(104.f / kit::kBarSize.y);
  float border = 0.f;
  // Starts half of the whole width to the left of the middle, at -424. The borders then come out
  // as -424, -224, -64, 64, 224 and 424, one more than the values: section i lies between borders
  // i and i + 1.
  for (const Section& section : kSections) border -= section.width / 2;
  panel.dollyCartPosition = {border};
  for (const Section& section : kSections) {
    const auto plate = kit::Picture(bar, "Section", section.plate);
    // Here the border is still the left one of this section: the first plate is centred at -424 +
    // 100 = -324.
    plate.CenterAt(Anchor::Center, {border + section.width / 2, 0}, {section.width, 80})->ScaleBorder(2.f);
    kit::Value(plate, "Label", fmt::format("x{}", section.multiplier), kit::Outlined(50));
    panel.dollyCartValue.push_back(section.multiplier);
    panel.dollyCartPosition.push_back(border += section.width);
  }
  const auto cart = kit::Icon(bar, "Pointer", "ui/arrow", 76).CenterAt(Anchor::Center, {0, 56});
  cart.GetObject().SetLocalRotation(180.f);
  panel.dollyCart = cart;
  panel.dollyCartAnim = {panel, [&pointer = cart.GetObject()] { Punch(pointer); }};

  panel.x2BtnObj = kit::AdButton(offer, "Multiply", "hud.multiply")
                       .At(Anchor::Bottom, {}, {600, 144})
                       .OnClick(panel, &UIResult::X2GoldBtnHandle);
  PopIn(offer);
  offer.Add<WhenShown>([&panel] { panel.PlayDollyCart(); });
  return offer;
}

/// The button that collects the coins gives way to the offer to multiply them.
void AddFooter(Object& column, UIResult& panel) {
  const auto footer = kit::Box(column, "Footer").Sized({968, 296});
  // Built first, because the collect button's callback refers to it.
  Object& multiplier = AddMultiplier(footer, panel);
  const auto collect = kit::IconButton(footer, "Collect", "ui/coins_small", "hud.collect");
  collect.CenterAt(Anchor::Top, {0, -112}, {600, 160}).Add<kit::Pulse>(0.05f);
  collect.OnClick(panel, [&panel, &multiplier, &button = collect.GetObject()] {
    button.SetActive(false);
    multiplier.SetActive(true);
    panel.ContinueReportBtnHandle();
  });
}

Object& AddReport(Object& root, UIIngame& hub, UIResult& panel) {
  const auto column = kit::Column(root, "Report", 8).Stretch({0, 112, 0, 0}).Hidden();
  const auto emblem = kit::Box(column, "Emblem").Sized(Vec2(280));
  AddEffect(emblem, "shine", {}, 1.8f);
  AddHeroPicture(emblem, hub, 280).CenterAt(Anchor::Center, {0, 24});
  PopIn(emblem, 0.15f);

  const auto body = AddReportPanel(column, "hud.well_done", "ui/ribbon");
  AddScore(body, panel);
  // Empty for the plain panel, which then gets no time card. For a timed one the hub's growth menu
  // has to be set by now.
  if (const auto timed = Ref(panel).As<UIResultTimeMode>()) {
    timed->uIMenuGrowthTimeMode = hub.menuGrowth.As<UIMenuGrowthTimeMode>();
    AddTimeFigures(body, *timed);
  }
  panel.reports = AddReportCards(body, kCards);
  AddPurse(body, panel);
  AddTip(body, panel);
  AddFooter(column, panel);
  AddEffect(column, "confetti", {0, 480}, 1.4f);
  SoundTrigger::OnShow(column, SoundDefine::ambResult);
  return column;
}

}  // namespace

void AddResultPanel(Object& parent, UIIngame& hub, bool timed) {
  Object& root = kit::Box(parent, "UIWin").Hidden();
  // Both branches meet as the base class; AddReport finds the timed type again with As.
  UIResult& panel = timed ? root.Add<UIResultTimeMode>() : root.Add<UIResult>();
  panel.uiIngame = hub;
  panel.gameController = hub.gameController;
  panel.view = kit::Overlay(root, kit::kDim, kit::kPanelSorting);

  // Made before the title and the report, so it lies beneath them and their buttons take a tap
  // first.
  const auto anywhere = kit::TapArea(root, "Continue").Hidden().OnClick(panel, &UIResult::ContinueWithWinResult);
  kit::Label(anywhere, "Label", "common.tap_to_continue", kit::Outlined(52))
      .CenterAt(Anchor::Bottom, {0, 80}, {900, 80})
      .Add<kit::Pulse>();
  panel.tapToContinueObj = anywhere;
  panel.titleResultGroup = AddTitle(root, hub);
  panel.resultGroup = AddReport(root, hub, panel);
  AddCoinFlights(root, panel);
  hub.winObj = root;
}

}  // namespace game
