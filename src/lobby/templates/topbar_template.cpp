/*
 * Assembles the top bar: the level strip, the gold counter with its shop button, the floating
 * numbers, the coin flights and the spending effect. The builders share the Topbar component and
 * fill its references as they go, since its methods reach the parts through these. Flights are
 * stored as templates rather than objects; Topbar takes copies of them when coins have to fly. The
 * finished bar is switched off and waits for Topbar::SetEnable.
 */
#include "lobby/templates/topbar_template.h"

#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "lobby/templates/builders.h"
#include "lobby/templates/coin_flight.h"
#include "lobby/topbar/topbar.h"
#include "lobby/topbar/ui_currency.h"
#include "lobby/topbar/use_gold_anim.h"
#include "lobby/widgets/collect_gold_anim.h"

namespace game {
namespace {

constexpr int kFloatingTexts = 3;

// Pairs a path with a builder that also reports the end of the flight to the bar. Topbar::Ins() is
// called when a copy is built, not when the template is made.
Template FlightTemplate(std::string path, FlightKind kind, void (Topbar::*onDone)()) {
  return {std::move(path),
          [kind, onDone](Object& root) { BuildCoinFlight(root, kind).onGoldAnimDone.Add(Topbar::Ins(), onDone); }};
}

UseGoldAnim& AddFloatingNumbers(Object& counter) {
  // The labels are made ahead and kept hidden, with one point 110 units above their centre and one
  // 110 below.
  const auto numbers = kit::Make<UseGoldAnim>(counter, "Spent", {}).At(Anchor::Center, {0, -64});
  numbers->upPoint = kit::Box(numbers, "Up").At(Anchor::Center, {0, 110}, {});
  numbers->downPoint = kit::Box(numbers, "Down").At(Anchor::Center, {0, -110}, {});
  for (int i = 0; i < kFloatingTexts; ++i) {
    numbers->textAnim.push_back(kit::Value(numbers, "Number", {}, kit::Outlined(56, Color::Hex(0xff8a7a)))
                                    .At(Anchor::Center, {}, {320, 72})
                                    .Hidden());
  }
  return *numbers;
}

void AddGoldCounter(Object& root, Topbar& bar) {
  const auto counter = kit::Counter(root, "Gold", "ui/coin", 380).CenterAt(Anchor::Top, {0, -104}, {380, 84});
  counter->SetSize(52).GetRect().Stretch({84, 0, 64, 0});
  counter.Image().GetRect().SetSize(Vec2(112));
  auto& currency = counter.Add<UICurrency>();
  currency.valueTxt = counter;
  bar.uICurrency = currency;
  bar.updateTxt = counter;
  // Gold and starfish both fly to the counter's one coin icon.
  bar.targetAnim = bar.targetStarfishAnim = counter.Child("Icon");
  bar.useGoldAnim = AddFloatingNumbers(counter);

  const auto more = kit::RoundButton(counter, "MoreGold", "ui/icon_plus", kit::Hue::Green, 120);
  ui::RectOf(more.Child("Face")).Stretch(12);
  bar.openShopBtn = more.CenterAt(Anchor::Right, {-12, -2}).OnClick(bar, &Topbar::ShowShop);
}

void BuildTopbar(Object& root) {
  auto& bar = root.Add<Topbar>();
  // The order 1000 is the one that ForgetClosedDialogs gives back to an uncovered bar, so the two
  // must stay equal.
  bar.canvas = kit::Canvas(root, {engine::SortingLayer::Dialog, 1000});
  bar.canvasGroup = root.Add<ui::CanvasGroup>();
  BuildLevelStrip(root, bar);
  AddGoldCounter(root, bar);

  bar.goldAnim = FlightTemplate("UI/GoldFlight", FlightKind::Gold, &Topbar::AnimGoldDone);
  bar.starfishAnim = FlightTemplate("UI/StarfishFlight", FlightKind::Starfish, &Topbar::AnimStarfishDone);
  bar.goldAnimStart = kit::Box(root, "GoldStart").At(Anchor::Center, {}, {});
  bar.starfishAnimStart = kit::Box(root, "StarfishStart").At(Anchor::Center, {}, {});
  bar.spendGoldVfx = engine::ParticleSystem::AttachToInterface(root, "coins", false).GetObject();
  bar.spendGoldSound = SoundTrigger::OnCall(root, SoundDefine::sfxCoinSpend);
  root.SetActive(false);
}

}  // namespace

void AddTopbar(Object& scene) { scene.AddChild("Topbar", BuildTopbar).KeepAcrossScenes(); }

}  // namespace game
