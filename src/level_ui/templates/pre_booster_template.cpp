/*
 * Builds the hidden panel that offers boosts before a level, with a card for each entry of
 * kOffers. AddPreBoosterPanel lays out the dialog, AddOffer fills a card and AddPicture ties its
 * picture to a speech bubble. The bubbles go into a box of the root made after the dialog, so that
 * they are drawn over the cards. AddPlayButton adds the countdown whose end brings up the play
 * button.
 */
#include "level_ui/offers/ui_pre_booster.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/show_effects.h"
#include "level_ui/ui_countdown.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

struct OfferLook {
  UIPreBoosterDetail::PreBoosterType type;
  const char* name;
  const char* id;  // in its sprite's name and its strings' keys
};

// The order here is the order of the cards and of listPreBooster. From "x2fish" come the sprite
// "ui/pre_x2fish" and the text keys "hud.x2fish" and "hud.x2fish_about", so a new entry needs
// those three as well.
constexpr OfferLook kOffers[] = {{UIPreBoosterDetail::PreBoosterType::X2Fish, "X2Fish", "x2fish"},
                                 {UIPreBoosterDetail::PreBoosterType::ExtraLife, "ExtraLife", "extra_life"},
                                 {UIPreBoosterDetail::PreBoosterType::DashForever, "DashForever", "dash_forever"}};

/// The picture explains its boost for as long as it is held.
void AddPicture(Object& card, Object& bubbles, UIPreBoosterDetail& offer, const OfferLook& look) {
  const auto picture = kit::Icon(card, "Picture", fmt::format("ui/pre_{}", look.id), 168).At(Anchor::Left, {24, 0});
  const auto disc = kit::Icon(picture, "Info", "ui/round_blue", 56).CenterAt(Anchor::TopLeft, {12, -12});
  kit::Icon(disc, "Icon", "ui/icon_info", 34).CenterAt(Anchor::Center, {0, 3});
  auto& press = picture.Add<ui::PointerTrigger>();
  press.onDown.Add(offer, [&offer] { offer.OpenInfo(true); });
  press.onUp.Add(offer, [&offer] { offer.OpenInfo(false); });

  // The pivot uses the same share of the width as the tail, 0.16 * 720 = 115.2 units, so a bubble
  // placed by its pivot has its tail on that spot.
  constexpr float kTailAt = 0.16f;
  const auto bubble = kit::SpeechBubble(bubbles, "About", fmt::format("hud.{}_about", look.id), {720, 220}, kTailAt);
  bubble.Hidden().GetRect().SetPivot({kTailAt, 0.f});
  offer.boosterInfoTrans = bubble;
  offer.boosterPointTrans = kit::Box(picture, "Point").At(Anchor::Top, {0, 32}, {});
}

UIPreBoosterDetail& AddOffer(Object& body, Object& bubbles, const OfferLook& look) {
  const auto card = kit::Card(body, look.name, kit::CardLook::Blue).High(224);
  auto& offer = card.Add<UIPreBoosterDetail>();
  offer.define = look.type;
  // Made before the picture and the texts, so that the green card covers the blue one but lies
  // behind them.
  offer.statusEnable = kit::Card(card, "Earned", kit::CardLook::Green);
  AddPicture(card, bubbles, offer, look);
  kit::Label(card, "Name", fmt::format("hud.{}", look.id), kit::Ink(46))
      .Stretch({212, 20, 332, 16})
      .Align(Anchor::Left);

  offer.adsBtnObj = kit::AdButton(card, "Watch", "common.free")
                        .At(Anchor::Right, {-24, 0}, {296, 136})
                        .OnClick(offer, &UIPreBoosterDetail::AdBtnHandle);
  // Centred where the button is: 24 from the edge plus half of 296 makes 172.
  const auto tick = kit::Icon(card, "Tick", "ui/tick", 128).CenterAt(Anchor::Right, {-172, 0}).Hidden();
  PopIn(tick);
  AddEffect(tick, "sparkle_burst");
  SoundTrigger::OnShow(tick, SoundDefine::sfxCheckmark);
  offer.claimBtnObj = tick;
  return offer;
}

/// A bar drains where the play button then appears.
void AddPlayButton(Object& body, UIPreBooster& panel) {
  // The fixed height has room for the bar or the button, so the dialog, which fits its content,
  // keeps its size when one replaces the other.
  const auto place = kit::Box(body, "Footer").High(160);
  const auto wait = kit::FillBar(place, "Wait", kit::BarLook::Blue, {360, 40});
  // The countdown sits on the bar itself, so ForceHide takes the bar away.
  panel.uiCountdown = wait.Add<UICountdown>();
  panel.uiCountdown->maskCDImg = wait;
  wait->SetFillAmount(1.f);

  panel.closeBtnObj =
      kit::Button(place, "Play", "common.play").Sized({520, 152}).Hidden().OnClick(panel, &UIPreBooster::HideBtnHandle);
  PopIn(*panel.closeBtnObj);
  panel.uiCountdown->onCdDone.Add(panel, [&panel] {
    panel.uiCountdown->ForceHide();
    panel.closeBtnObj->SetActive(true);
  });
}

}  // namespace

void AddPreBoosterPanel(Object& parent, UIIngame& hub) {
  Object& root = kit::Box(parent, "PreBooster").Hidden();
  auto& panel = root.Add<UIPreBooster>();
  const auto frame = kit::DialogFrame(root, "hud.power_up", {968, kit::kFitContent}, kit::kPanelSorting);
  const auto bubbles = kit::Box(root, "Bubbles");
  kit::Paragraph(frame.body, "Message", "hud.power_up_message", kit::Ink(40, kit::kSoftInk));
  for (const OfferLook& look : kOffers) {
    panel.listPreBooster.emplace_back(AddOffer(frame.body, bubbles, look))->controller = hub.gameController;
  }
  AddPlayButton(frame.body, panel);
  hub.uiPreBooster = panel.view = frame.container;
}

}  // namespace game
