/*
 * Builds the ad, consent and report cards and takes each from opening to answer. The Show
 * functions hand Open a function that fills in the panel, while Open supplies the canvas, the
 * water behind it and the halt of game time. The buttons end in Close, which destroys the card,
 * puts game time back and then gives the answer. An ad also runs CountDown, which sets isWatched
 * for the close handler to read.
 */
#include "platform/ui/house_card.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "platform/ui/card_parts.h"

namespace platform {
namespace {

using engine::Color;
using engine::Object;

constexpr int kCardOrder = 2000;  // above the banner and the debug console
constexpr Color kDeepWater = Color::Hex(0x0b3a66);
constexpr Color kShallowWater = Color::Hex(0x27a9d8);
constexpr Color kSunlight = Color::Hex(0xffc94a, 0.7f);
constexpr float kRaysTurnSeconds = 24;

struct AdWords {
  const char* title;
  const char* body;
  const char* action;
};

AdWords WordsOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return {"platform.reward_title", "platform.reward_body", "platform.collect"};
  if (format == AdFormat::AppOpen) return {"platform.open_title", "platform.ad_body", "platform.continue"};
  return {"platform.break_title", "platform.ad_body", "platform.continue"};
}

/// A fish with the play badge in turning rays, and the paragraph under it.
void AddMessage(Object& panel, std::string_view bodyKey) {
  auto& rays = ui::AddRect(panel, "Rays").CenterAt(ui::Anchor::Top, {0, -300}, {560, 560});
  rays.Add<ui::Image>("ui/rays", kSunlight);
  // Game time stands still under a card, so this endless turn has to run on real time.
  engine::Tween::Rotate(rays.GetObject(), -360, kRaysTurnSeconds)
      .Ease(engine::Ease::Linear)
      .Loops(engine::Tween::kForever)
      .RealTime();
  ui::AddRect(panel, "Picture").CenterAt(ui::Anchor::Top, {-16, -290}, {320, 320}).Add<ui::Image>("avatars/pip");
  ui::AddRect(panel, "Badge").CenterAt(ui::Anchor::Top, {150, -410}, {144, 144}).Add<ui::Image>("ui/ad");
  ui::AddRect(panel, "Message").AlongTop(250, 510, 72).Add<ui::Text>(InkStyle(44)).SetKey(bodyKey);
}

/// The sea that hides the game, with shadows of fish above and below the panel.
void AddWater(Object& root) {
  // Made before the panel so that it lies behind it; blocking touches keeps taps from reaching the
  // game underneath.
  ui::AddRect(root, "Water").Stretch().Add<ui::Image>(kDeepWater).BlockTouches();
  ui::AddRect(root, "Light").Stretch().Add<ui::Image>(kShallowWater).FadeDown();
  const auto addShadow = [&root](std::string_view fish, engine::Vec2 place, float size) {
    ui::AddRect(root, "Shadow").CenterAt(place, {}, {size, size}).Add<ui::Image>(fish, kDeepWater.WithAlpha(0.3f));
  };
  for (const engine::Vec2& place : {engine::Vec2(0.6f, 0.89f), {0.72f, 0.94f}, {0.77f, 0.87f}, {0.88f, 0.92f}}) {
    addShadow("avatars/sardine", place, 130);
  }
  addShadow("avatars/tuna", {0.22f, 0.9f}, 300);
  addShadow("avatars/shark", {0.3f, 0.1f}, 440);
  addShadow("avatars/jellyfish", {0.8f, 0.11f}, 240);
}

ui::Slider& AddCountdownBar(Object& panel) {
  auto& track = ui::AddRect(panel, "Countdown").At(ui::Anchor::Bottom, {0, 88}, {640, 56});
  track.Add<ui::Image>("ui/bar_track");
  // FillArea holds the fill 8 units inside the track's edges, and the slider then drives Fill
  // within it.
  auto& fill = ui::AddRect(ui::AddRect(track, "FillArea").Stretch(8), "Fill").Stretch();
  fill.Add<ui::Image>("ui/bar_gold");
  return track.Add<ui::Slider>().SetFill(fill);
}

}  // namespace

// `build` runs while the object is still being created, before onClosed and gameTimeScale are set,
// so it may attach handlers but must not close the card itself.
HouseCard& HouseCard::Open(std::string name, Answer onClosed, const std::function<void(HouseCard&)>& build) {
  Object& root = Object::Create(std::move(name), {}, [&](Object& object) {
    object.Add<ui::Canvas>(engine::SortingLayer::Top, kCardOrder);
    AddWater(object);
    build(object.Add<HouseCard>());
  });
  root.KeepAcrossScenes();
  HouseCard& card = *root.Get<HouseCard>();
  card.onClosed = std::move(onClosed);
  // Has to be read before the scale is set to 0, since this is the value Close puts back.
  card.gameTimeScale = engine::Time::Scale();
  engine::Time::SetScale(0);
  return card;
}

HouseCard& HouseCard::ShowAd(AdFormat format, float seconds, Answer onClosed) {
  // The build function fills these in, and CountDown receives them once Open has returned the
  // card.
  engine::Ref<ui::Slider> bar;
  engine::Ref<ui::Text> label;
  engine::Ref<Object> continueButton;
  HouseCard& shown = Open("HouseAd", std::move(onClosed), [&](HouseCard& card) {
    const AdWords words = WordsOf(format);
    // Both buttons share this handler. It reads isWatched at the moment of the tap: closing 3
    // seconds into a countdown of 5 answers false, closing after its end answers true.
    const auto close = [&card] { card.Close(card.isWatched); };
    auto& panel = AddPanel(card.GetObject(), {880, 1000}, words.title);
    AddMessage(panel, words.body);
    AddCloseButton(panel).OnClick(card, close);
    bar = AddCountdownBar(panel);
    label =
        ui::AddRect(bar->GetObject(), "Seconds").At(ui::Anchor::Top, {0, 72}, {200, 64}).Add<ui::Text>(InkStyle(56));
    auto& button = AddTextButton(panel, "Continue", "green", words.action).OnClick(card, close);
    // Takes over the bar's place near the bottom edge and stays hidden until CountDown swaps the
    // two.
    continueButton = button.GetRect().At(ui::Anchor::Bottom, {0, 64}, kButtonSize).Hidden().GetObject();
  });
  shown.StartRoutine(shown.CountDown(seconds, bar, label, continueButton));
  return shown;
}

HouseCard& HouseCard::ShowConsent(Answer onAnswered) {
  return Open("ConsentCard", std::move(onAnswered), [](HouseCard& card) {
    // This panel gets no close button, so the player leaves the card only by choosing one of the
    // two answers.
    auto& panel = AddPanel(card.GetObject(), {880, 1160}, "platform.consent_title");
    AddMessage(panel, "platform.consent_body");
    auto& allow = AddTextButton(panel, "Allow", "green", "platform.allow").OnClick(card, [&card] { card.Close(true); });
    allow.GetRect().At(ui::Anchor::Bottom, {0, 224}, kButtonSize);
    auto& refuse =
        AddTextButton(panel, "Refuse", "red", "platform.refuse").OnClick(card, [&card] { card.Close(false); });
    refuse.GetRect().At(ui::Anchor::Bottom, {0, 64}, kButtonSize);
  });
}

HouseCard& HouseCard::ShowReport(const std::string& text) {
  return Open("AdReport", {}, [&text](HouseCard& card) {
    auto& panel = AddPanel(card.GetObject(), {880, 640}, "platform.report_title");
    ui::AddRect(panel, "Report").Stretch({72, 64, 72, 112}).Add<ui::Text>(InkStyle(36), text).Align(ui::Anchor::Left);
    AddCloseButton(panel).OnClick(card, [&card] { card.Close(true); });
  });
}

engine::Routine HouseCard::CountDown(float seconds, engine::Ref<ui::Slider> bar, engine::Ref<ui::Text> label,
                                     engine::Ref<Object> continueButton) {
  // Counts in real seconds, as game time is stopped. With 3 of 5 seconds left the bar stands at 1
  // - 3 / 5 = 0.4 and the label reads 3; rounding up keeps the label from reading 0 before the
  // end. A duration of 0 skips the loop, and with it the division, and goes straight to the
  // finished state.
  for (float left = seconds; left > 0; left -= engine::Time::RealDelta()) {
    bar->SetValue(1 - left / seconds);
    label->SetText(fmt::format("{}", std::ceil(left)));
    co_await engine::NextFrame();
  }
  isWatched = true;
  bar->GetObject().SetActive(false);
  continueButton->SetActive(true);
}

void HouseCard::Close(bool answer) {
  // A second tap on a card that is already doomed ends here, so the answer is given once.
  if (!IsOpen()) return;
  GetObject().Destroy();
  // A scale that the game has set in the meantime stands.
  if (engine::Time::Scale() == 0) engine::Time::SetScale(gameTimeScale);
  // Comes last, so that a callback which opens another card finds the game's own time scale back
  // in place; Open would otherwise store 0 as the scale to return to. A report has no callback,
  // hence the test.
  if (onClosed) onClosed(answer);
}

}  // namespace platform
