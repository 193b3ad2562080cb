/*
 * Builds the loading dialog with two looks, a plain one with swimming fish and one with the world
 * map. Each has its own progress bar, and the dialog receives both as SplashData. The plain look
 * is visible from the start and the map look is hidden, so the dialog has something to show before
 * it picks one.
 */
#include "engine/anim/skeleton.h"
#include "lobby/loading/loading_dialog.h"
#include "lobby/templates/builders.h"
#include "lobby/world_map/ui_world_map.h"

namespace game {
namespace {

constexpr Color kDeepWater = Color::Hex(0x0a3168);
constexpr Color kShallowWater = Color::Hex(0x2fb4e8);

LoadingDialog::SplashData WithBar(const kit::Widget<ui::RectTransform>& look, float y) {
  const auto bar = kit::Bar(look, "Progress", kit::BarLook::Gold, {800, 72}).CenterAt(Anchor::Center, {0, y});
  // Look, bar and the bar's text, in the order of SplashData's fields.
  return {look, bar, bar.Text()};
}

LoadingDialog::SplashData PlainLook(Object& root) {
  const auto look = kit::Box(root, "PlainLook");
  kit::Rays(look, 1500, Color().WithAlpha(0.22f)).At(Anchor::Center, {0, 120});
  kit::Picture(look, "Logo", "splash/logo").At(Anchor::Center, {0, 520}, {800, 336});

  // The little one chases a school, for as long as it takes.
  const auto chase = kit::Box(look, "Chase").At(Anchor::Center, {0, 20}, {});
  LiveFish(chase, kPlayableFish.front(), 380).At(Anchor::Center, {-170, 0}).Add<kit::Bob>(Vec2(40, 24), 1.1f);
  float period = 0.8f;
  for (const Vec2& place : {Vec2(210, 70), Vec2(330, -10), Vec2(220, -90)}) {
    // The period grows before each use, so the three get 0.95, 1.1 and 1.25 and don't bob in step.
    LiveFish(chase, "sardine", 190).At(Anchor::Center, place).Add<kit::Bob>(Vec2(24, -16), period += 0.15f);
  }
  kit::Label(look, "Caption", "lobby.loading", kit::Outlined(56)).CenterAt(Anchor::Center, {0, -400}, {800, 80});
  return WithBar(look, -500);
}

}  // namespace

void BuildLoadingDialog(Object& root) {
  auto& dialog = root.Add<LoadingDialog>();
  kit::Overlay(root, kDeepWater, kit::kOverallSorting);
  kit::Wash(root, "Light", kShallowWater)->FadeDown();

  dialog.defaultData = PlainLook(root);

  const auto look = kit::Box(root, "MapLook").Hidden();
  // The map picture itself becomes the world map's root, and the dialog keeps the component that
  // BuildWorldMap returns.
  dialog.worldMap = BuildWorldMap(kit::Picture(look, "Map", "world/map").At(Anchor::Center, {0, 80}));
  dialog.worldMapData = WithBar(look, -830);
}

}  // namespace game
