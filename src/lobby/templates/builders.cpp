/*
 * Makes the pieces that several lobby templates share: an animated fish, a tap area with its
 * prompt, and a heading ribbon.
 */
#include "lobby/templates/builders.h"

#include "engine/anim/skeleton.h"

namespace game {

kit::Widget<engine::Skeleton> LiveFish(Object& parent, std::string_view rig, float scale) {
  const auto holder = kit::Box(parent, std::string(rig)).At(Anchor::Center, {}, {});
  // The scale goes on an inner object, so the holder keeps its own. The returned widget pairs the
  // holder with the skeleton: At, Hidden and Add act on the holder.
  Object& model = holder.GetObject().AddChild("Model");
  model.SetLocalScale(scale);
  auto& skeleton = model.Add<engine::Skeleton>(rig);
  // Real time keeps the fish moving while the game's clock stands still.
  skeleton.clock = Clock::Real;
  return {holder.GetRect(), skeleton};
}

kit::Widget<ui::Button> TapToContinue(Object& parent) {
  const auto button = kit::TapArea(parent, "Continue");
  kit::Label(button, "Label", "common.tap_to_continue", kit::Outlined(56))
      .CenterAt(Anchor::Center, {0, -800}, {900, 96})
      .Add<kit::Pulse>(0.06f);
  return button;
}

kit::Widget<ui::Text> Headline(Object& parent, std::string_view key, float y) {
  const auto ribbon = kit::Ribbon(parent, key, 780).CenterAt(Anchor::Center, {0, y});
  ribbon.GetObject().SetLocalScale(1.2f);
  return ribbon;
}

}  // namespace game
