/*
 * Builds what follows something in the water: arrows toward targets, a poison ring and a thought
 * bubble. Each builder adds a follower component, gives it the objects it is to move or fill, and
 * returns it for AddFollowers to store in the hub. The arrows share BuildIndicator, once as a
 * template for danger arrows and once as a single arrow for the mermaid.
 */
#include "level_ui/followers/target_indicator.h"
#include "level_ui/followers/ui_counter_follow.h"
#include "level_ui/followers/ui_yummy_follow.h"
#include "level_ui/templates/interface_parts.h"
#include "level_ui/ui_ingame.h"

namespace game {
namespace {

constexpr Vec2 kArrowMargin{130.f, 440.f};  // clear of the heads-up display
constexpr Color kPoison = Color::Hex(0x9be84a);

/// A picture with an arrow that circles it.
TargetIndicator& BuildIndicator(Object& root, std::string_view picture, float size, std::string_view arrowSprite) {
  ui::RectOf(root).Centered({});
  auto& indicator = root.Add<TargetIndicator>();
  indicator.offsetX = kArrowMargin.x;
  indicator.offsetY = kArrowMargin.y;
  const auto marker = kit::Box(root, "Marker").CenterAt(Anchor::Center, {}, {}).Hidden();
  // The pivot stays at the marker's middle and the arrow sits 80 units out on it, so turning the
  // pivot swings the arrow round the picture. The picture hangs on the marker instead and stays
  // upright.
  const auto pivot = kit::Box(marker, "Pivot");
  const auto arrow = kit::Icon(pivot, "Arrow", arrowSprite, 72).CenterAt(Anchor::Center, {80, 0});
  // The quarter turn brings the sprite's vertical axis in line with the offset from the pivot.
  arrow.GetObject().SetLocalRotation(-90.f);
  arrow.Add<kit::Bob>(Vec2(14.f, 0.f), 0.6f);
  kit::Icon(marker, "Picture", picture, size);
  indicator.indicator = marker;
  indicator.indicatorArrow = pivot;
  return indicator;
}

UICounterFollow& AddPoisonRing(Object& parent) {
  const auto follower = kit::Make<UICounterFollow>(parent, "Poison", {}).Hidden();
  const auto disc = kit::Icon(follower, "Disc", "ui/circle", 112).CenterAt(Anchor::Center, {0, 168}).Tint(kit::kDim);
  const auto ring = kit::Icon(disc, "Ring", "ui/ring").Stretch().Tint(kPoison);
  kit::Icon(disc, "Icon", "ui/poison", 68);
  // The follower moves its own object. The disc keeps its 168 units of height as a child's offset,
  // so moving the follower doesn't disturb it.
  follower->uiElement = follower;
  follower->uiImg = ring->Filled(ui::Fill::Clockwise);
  return *follower;
}

UIYummyFollow& AddThoughtBubble(Object& parent) {
  const auto follower = kit::Make<UIYummyFollow>(parent, "Yummy", {}).Hidden();
  const auto bubble = kit::Icon(follower, "Bubble", "ui/thought").CenterAt(Anchor::Center, {48, 60}, {126, 140});
  follower->uiElement = follower;
  follower->uiImg = kit::Icon(bubble, "Prey", {}, 92).CenterAt(Anchor::Center, {4, 12});
  return *follower;
}

}  // namespace

void AddFollowers(Object& parent, UIIngame& hub) {
  const auto layer = kit::Box(parent, "Followers");
  hub.parentIndicator = kit::Box(layer, "Indicators");
  // Danger arrows come from a template because their number isn't fixed here; hub.parentIndicator
  // is the box set aside for them.
  hub.indicatorSample =
      Template("UI/Level/Danger", [](Object& root) { BuildIndicator(root, "ui/warning", 88, "ui/arrow_danger"); });
  // Two objects start hidden here, this box and the marker inside it, and the arrow shows only
  // when both are active.
  hub.arielIndicator = BuildIndicator(kit::Box(layer, "MermaidArrow").Hidden(), "avatars/mermaid", 128, "ui/arrow");
  hub.uiPoison = AddPoisonRing(layer);
  hub.uiYummy = AddThoughtBubble(layer);
}

}  // namespace game
