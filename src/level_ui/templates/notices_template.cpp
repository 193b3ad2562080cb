// What comes and goes over the water without stopping the game: banners, the toast, a small offer, and one hint.

#include "engine/ui/inverse_mask.h"
#include "level/game_controller.h"
#include "level_ui/boosters/tutorial_booster_ingame.h"
#include "level_ui/boosters/ui_in_game_booster.h"
#include "level_ui/followers/ui_follow.h"
#include "level_ui/offers/ui_x2_exp.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/templates/show_effects.h"
#include "level_ui/ui_achievement_popup_notify.h"
#include "level_ui/ui_countdown.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

constexpr Vec2 kToastSize{760.f, 152.f};
constexpr float kToastTop = -384.f;

// Returns the banner's rect together with the goal text, so the caller shows or extends the banner
// through the widget and sets the words with the arrow. The goal starts empty and needs a key
// before the banner is shown.
kit::Widget<ui::Text> AddBanner(Object& parent, std::string name, std::string_view icon, std::string_view titleKey,
                                std::string_view ribbonSprite, Color glow) {
  const auto banner = kit::Box(parent, std::move(name)).Stretch().Hidden();
  kit::Wash(banner, "Dim", kit::kDim.WithAlpha(0.5f));
  const auto emblem = kit::Box(banner, "Emblem").CenterAt(Anchor::Center, {0, 280}, {});
  kit::Rays(emblem, 760, glow);
  kit::Icon(emblem, "Icon", icon, 240).Add<kit::Pulse>(0.1f, 0.7f);
  PopIn(emblem);
  // The ribbon follows the emblem after 0.1 and the goal after 0.2, so the banner is read from top
  // to bottom.
  PopIn(kit::Ribbon(banner, titleKey, 840, ribbonSprite).CenterAt(Anchor::Center, {0, 64}), 0.1f);
  const auto goal = kit::Label(banner, "Goal", {}, kit::Outlined(52)).CenterAt(Anchor::Center, {0, -96}, {880, 144});
  PopIn(goal, 0.2f);
  SoundTrigger::OnShow(banner, SoundDefine::sfxQuestion);
  return {banner.GetRect(), *goal};
}

/// A hand on the booster buttons and the words beside it, for buttons on the left or on the right.
Object& AddHintPointer(Object& anchor, std::string name, bool buttonsOnLeft) {
  // The sign that mirrors the whole hint. With the buttons on the left the hand is at +40 and the
  // bubble at +400, toward the middle of the screen; on the right they are at -40 and -400.
  const float inward = buttonsOnLeft ? 1.f : -1.f;
  const auto pointer = kit::Box(anchor, std::move(name));
  const auto hand = kit::Hand(pointer).CenterAt(Anchor::Center, {inward * 40, -8});
  // A negative x scale flips the hand, so one picture serves both sides.
  hand.GetObject().SetLocalScale({inward, 1.f, 1.f});
  // The last argument mirrors about 0.5: it is 0.14 for buttons on the left and 0.86 for buttons
  // on the right, the end of the bubble nearer to them.
  kit::SpeechBubble(pointer, "Bubble", "hud.booster_hint", {680, 240}, 0.5f - inward * 0.36f)
      .CenterAt(Anchor::Center, {inward * 400, 280});
  return pointer;
}

}  // namespace

void AddBanners(Object& parent, UIIngame& hub, bool timed) {
  const auto hard = AddBanner(parent, "HardBanner", "ui/skull", "hud.hard_title", "ui/ribbon", kit::kBad);
  // This goal is the same in every level, so it is set once here; the goal of the time banner
  // depends on the mode and is set on each showing.
  hard->SetKey("hud.hard_goal");
  hub.hardBanner = hard;
  if (!timed) return;

  const auto time = AddBanner(parent, "TimeBanner", "ui/clock", "hud.time_title", "ui/ribbon_blue", kit::kGold);
  // The handler holds the goal text by reference, which is fine because the text is a child of the
  // banner that the handler belongs to.
  time.Add<WhenShown>([&hub, &goal = *time] {
    goal.SetKey(hub.gameController->Mode() == GameMode::TimeAttack ? "hud.time_attack_goal" : "hud.time_goal");
  });
  hub.timeBanner = time;
}

void AddAchievementToast(Object& parent, UIIngame& hub) {
  const auto toast = kit::Make<UIAchievementPopupNotify>(parent, "Achievements", {}).Stretch();
  toast->pointShow = kit::Box(toast, "Shown").At(Anchor::TopRight, {-kit::kGap, kToastTop}, {});
  // The card is 760 wide and anchored by the right edge, so moving it 760 plus the gap to the
  // right puts all of it off the screen.
  toast->pointHide = kit::Box(toast, "Away").At(Anchor::TopRight, {kToastSize.x + kit::kGap, kToastTop}, {});
  const auto card = kit::Card(toast, "Toast", kit::CardLook::Gold).At(Anchor::TopRight, {}, kToastSize).Hidden();
  toast->trans = card;
  toast->iconImg = kit::Icon(card, "Fish", {}, 128).At(Anchor::Left, {20, 0});
  toast->badgeImg = kit::Icon(card, "Medal", {}, 128).At(Anchor::Right, {-12, 0});
  // The 160 kept free at each side clears the pictures: the fish ends 148 from the left edge, the
  // medal 140 from the right one.
  toast->nameAchieve = kit::Value(card, "Name", {}, kit::Ink(44)).AlongTop(56, 18, 160);
  toast->contentTxt = kit::Value(card, "Goal", {}, kit::Ink(36)).AlongBottom(48, 26, 160);
  // The order matters, as the sprites are picked by index: 0 is bronze, 1 silver and 2 gold.
  for (const char* sprite : {"ui/medal_bronze", "ui/medal_silver", "ui/medal_gold"}) {
    toast->badgeSprites.push_back(engine::Sprite::Load(sprite));
  }
  toast->onShowDone.Add(SoundTrigger::OnCall(toast, SoundDefine::sfxAchieved), &SoundTrigger::PlayWithEvent);
  hub.achievementPopupNotify = *toast;
}

void AddDoubleExpOffer(Object& parent, UIIngame& hub) {
  const auto button =
      kit::BlankButton(parent, "DoubleExp", Vec2(184)).CenterAt(Anchor::TopRight, {-136, -660}).Hidden();
  Object& face = button.Child("Face");
  kit::Picture(face, "Disc", "ui/circle").Stretch().Tint(kit::kDim);
  const auto ring = kit::Picture(face, "Ring", "ui/ring").Stretch().Tint(kit::kGold);
  kit::Icon(face, "Icon", "ui/double_exp", 128).Add<kit::Pulse>();
  kit::Icon(face, "Ad", "ui/ad", 72).CenterAt(Anchor::BottomLeft, {24, 24});
  PopIn(button);

  // The countdown shares the offer's object, which it switches off when the time is up.
  auto& offer = button.Add<UIx2Exp>();
  offer.gameController = hub.gameController;
  offer.uiCountdown = button.Add<UICountdown>();
  // The ring takes the place of a cooldown mask, so the time left shows as an arc round the icon
  // instead of a shade over it.
  offer.uiCountdown->maskCDImg = ring->Filled(ui::Fill::CounterClockwise);
  button.OnClick(offer, &UIx2Exp::X2ExpBtnHandle);
  hub.x2ExpObj = button;
}

void AddBoosterHint(Object& parent, UIIngame& hub) {
  const auto screen = kit::TapArea(parent, "BoosterHint").Hidden();
  auto& hint = screen.Add<TutorialBoosterIngame>();
  // The tap area covers the screen, so a tap anywhere closes the hint, on the buttons too.
  screen.OnClick(hint, &TutorialBoosterIngame::HideTut);

  const auto shade = kit::Make<ui::InverseMask>(screen, "Shade", {}, kit::kDim).Stretch();
  const auto anchor = kit::Box(screen, "Buttons").CenterAt(Anchor::Center, {}, {});
  // Follows the tray, which is the parent of the first booster button, and so finds the buttons on
  // whichever side they stand. The list must not be empty here: front() on an empty vector is
  // undefined.
  anchor.Add<UIFollow>(hub.ingameBoosters.front()->GetObject().Parent());
  // The hole is a child of the anchor and moves with it, which keeps the lit spot on the buttons.
  shade->holes = {kit::Box(anchor, "Spotlight").Sized({320, 560})};
  hint.leftObj = AddHintPointer(anchor, "Left", true);
  // Both pointers are built and given to the hint, since the side can change after the interface
  // is built.
  hint.rightObj = AddHintPointer(anchor, "Right", false);
  kit::Label(screen, "Continue", "common.tap_to_continue", kit::Outlined(52)).AlongBottom(80, 72).Add<kit::Pulse>();
  SoundTrigger::OnShow(anchor, SoundDefine::sfxQuestion);
  hub.tutBooster = hint;
}

}  // namespace game
