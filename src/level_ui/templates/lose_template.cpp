/*
 * Builds the lose panel in two hidden parts: a title that names the cause, and an offer to revive
 * for gold or a video, or to give up. AddLosePanel creates the UIReborn component, lets AddTitle
 * and AddOffer build the parts, and hands them over for the component to switch. The component's
 * gameController has to be set before AddOffer, which reads a duration from it.
 */
#include "level/game_controller.h"
#include "level_ui/panels/report_object.h"
#include "level_ui/panels/ui_reborn.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/show_effects.h"
#include "level_ui/ui_countdown.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

constexpr int kCards = 8;
constexpr Color kGloom = Color::Hex(0x070b22, 0.8f);
constexpr Color kTooDear = Color::Hex(0xffb3ab);

Object& AddTitle(Object& root, UIIngame& hub) {
  const auto title = kit::Box(root, "Title").Hidden();
  const auto emblem = kit::Box(title, "Emblem").CenterAt(Anchor::Center, {0, 280}, {});
  kit::Icon(emblem, "Glow", "ui/glow", 900).Tint(Color::Hex(0x4d79d8, 0.6f));
  AddHeroPicture(emblem, hub, 360).Tint(Color::Hex(0xb4c0dc)).GetObject().SetLocalRotation(170.f);  // belly up
  // The pieces arrive one after another: the emblem at once, the ribbon after 0.15 and the cause
  // after 0.4.
  PopIn(emblem);
  const auto ribbon = kit::Ribbon(title, {}, 760, "ui/ribbon_blue").CenterAt(Anchor::Center, {0, 8});
  PopIn(ribbon, 0.15f);
  const auto cause = kit::Label(title, "Cause", {}, kit::Outlined(52)).CenterAt(Anchor::Center, {0, -136}, {880, 144});
  PopIn(cause, 0.4f);

  // The words are chosen on each showing, because the cause isn't known while the interface is
  // built. Without a countdown, hub.timeCd is null and the test stops there, so an untimed level
  // gets "hud.oh_no".
  title.Add<WhenShown>([&hub, &heading = *ribbon, &words = *cause] {
    const bool isTimeUp = hub.timeCd && !hub.timeCd->IsRemindCd();
    heading.SetKey(isTimeUp ? "hud.time_up" : "hud.oh_no");
    words.SetKey(isTimeUp ? "hud.time_up_cause" : "hud.oh_no_cause");
  });
  SoundTrigger::OnShow(title, SoundDefine::ambLevelFailed);
  return title;
}

void AddChoices(Object& body, Object& column, UIReborn& panel) {
  const auto row = kit::Row(body, "Revive").High(152);
  row->FillAcross();
  // The flag passed to TryAgain tells the ways to pay apart: false for gold, true for the video.
  const auto gold = kit::PriceButton(row, "ReviveGold").Flexible().OnClick(panel, [&panel] { panel.TryAgain(false); });
  const auto video =
      kit::AdButton(row, "ReviveVideo", "common.free").Flexible().OnClick(panel, [&panel] { panel.TryAgain(true); });
  const auto giveUp =
      kit::LinkButton(kit::Box(column, "Footer").Sized({440, 120}), "GiveUp", "hud.give_up", kit::Outlined(48))
          .OnClick(panel, &UIReborn::GiveUpBtnHandle);
  panel.btnRebirthObj = gold;
  panel.rebirthCostTxt = gold.Text("Price");
  panel.disableRebirthCostColor = kTooDear;
  // One list serves both fields: the three buttons are what the panel enables and also all the
  // buttons it has.
  panel.enableObjs = panel.allBtn = {gold, video, giveUp};
}

Object& AddOffer(Object& root, UIReborn& panel) {
  const auto column = kit::Column(root, "Offer").Hidden();
  const auto emblem = kit::Box(column, "Emblem").Sized(Vec2(280));
  kit::Rays(emblem, 760, Color::Hex(0xff8fa3));
  kit::Icon(emblem, "Heart", "ui/life", 220).CenterAt(Anchor::Center, {0, 32}).Add<kit::Pulse>(0.12f, 0.8f);
  PopIn(emblem);

  const auto body = AddReportPanel(column, "hud.revive_title", "ui/ribbon");
  // Both paragraphs are built here, one for each phase, and it is left to the panel which of them
  // shows.
  panel.phase1Group = kit::Paragraph(body, "Small", "hud.revive_small", kit::Ink(46));
  panel.phase2Group = kit::Paragraph(body, "Grown", "hud.revive_grown", kit::Ink(46));
  panel.reports = AddReportCards(body, kCards);
  // Moves the starfish card to the end of the line on screen only. Its index in panel.reports
  // stays kStarfishRow, which must be below kCards.
  panel.reports[UIReborn::kStarfishRow]->GetObject().SetAsLastSibling();
  panel.cdTxt = kit::Paragraph(body, "Safety", {}, kit::Ink(40, kit::kSoftInk));
  panel.contentCd = {.localizedContent = "hud.revive_safety"};
  panel.timeWaitRebirth = panel.gameController->timeImortal;
  AddChoices(body, column, panel);
  SoundTrigger::OnShow(column, SoundDefine::sfxQuestion);
  return column;
}

}  // namespace

UIReborn& AddLosePanel(Object& parent, UIIngame& hub) {
  Object& root = kit::Box(parent, "UILose").Hidden();
  auto& panel = root.Add<UIReborn>();
  panel.uiIngame = hub;
  panel.gameController = hub.gameController;
  panel.view = kit::Overlay(root, kGloom, kit::kPanelSorting);
  panel.titleRebornGroup = AddTitle(root, hub);
  panel.rebornGroup = AddOffer(root, panel);
  // Added after the title and the offer, so it lies over both and takes the touches meant for them
  // while it is active.
  panel.lockAllObj = kit::Make<ui::PointerTrigger>(root, "Lock", {}).Stretch().Hidden();
  // The objects the panel can switch off together; all three also start hidden.
  panel.disableObjs = {panel.lockAllObj, panel.titleRebornGroup, panel.rebornGroup};
  hub.loseObj = root;
  return panel;
}

}  // namespace game
