/*
 * Lays out the first canvas and the splash view, each with one hidden holder per theme. The
 * canvas's holders carry just a logo, while those of the splash carry sea scenery, two bobbing
 * figures and a pulsing logo. The splash view also gets its progress bar and texts, and then the
 * start-up steps, whose number decides how far the bar moves for each.
 */
#include "data/save/user_save_data.h"
#include "engine/core/enum_name.h"
#include "foundation/kit/kit.h"
#include "foundation/scenery/scenery.h"
#include "startup/splash/first_canvas.h"
#include "startup/splash/splash_view.h"
#include "startup/templates/builders.h"

namespace game {
namespace {

struct ThemeArt {
  Theme theme;
  const char *chapter, *logo, *hero, *hunter;
};

constexpr std::array kThemes{
    ThemeArt{Theme::Normal, "lagoon", "splash/logo", "splash/art_normal", "splash/hunter_normal"},
    ThemeArt{Theme::Noel, "ice", "splash/logo_noel", "splash/art_noel", "splash/hunter_noel"},
};

/// Over the heads-up display of a level, which is built while the splash is still up.
constexpr engine::Sorting kSplashSorting{engine::SortingLayer::View, 1000};
constexpr float kUnitsPerWorldUnit = 100;
constexpr Rect kSea{{-8, 0.9f}, {8, 24}};  // from the bottom of the screen
constexpr float kStepsShare = 0.9f;        // of the bar; the rest is for the preload

auto AddLogo(Object& parent, const ThemeArt& art) {
  return kit::Picture(parent, "Logo", art.logo).CenterAt({0.5f, 0.76f}, {0, 130});
}

void BuildThemeArt(Object& root, const ThemeArt& art) {
  // Part of the interface and not of the world, since it has to cover the scene that is loaded behind it.
  Object& sea = kit::Box(root, "Sea").At(Anchor::Bottom, {}, {});
  // Scenery is laid out in world units: at 100 interface units each, the 16 by 23.1 of kSea covers
  // 1600 by 2310.
  sea.SetLocalScale(Vec3(kUnitsPerWorldUnit));
  BuildScenery(sea, art.chapter, {.bounds = kSea, .seed = 4});

  kit::Picture(root, "Hunter", art.hunter).CenterAt(Anchor::Center, {-620, -470}).Add<kit::Bob>(Vec2(36, 16), 2.6f);
  kit::Picture(root, "Hero", art.hero).CenterAt(Anchor::Center, {40, 40}).Add<kit::Bob>(Vec2(0, 22), 1.8f);
  AddLogo(root, art).Add<kit::Pulse>(0.02f, 2.4f);
}

// The builder is a plain function pointer, so a lambda passed here must not capture anything.
std::vector<SplashData> AddThemes(Object& parent, void (*build)(Object&, const ThemeArt&)) {
  std::vector<SplashData> themes;
  for (const ThemeArt& art : kThemes) {
    Object& holder = kit::Box(parent, std::string(engine::EnumName(art.theme))).Hidden();
    build(holder, art);
    themes.push_back({art.theme, holder});
  }
  return themes;
}

}  // namespace

void BuildFirstCanvas(Object& root) {
  kit::Canvas(root);
  root.Add<FirstCanvas>().splashData =
      AddThemes(root, [](Object& holder, const ThemeArt& art) { AddLogo(holder, art); });
}

void BuildSplashView(Object& root) {
  auto& view = root.Add<SplashView>();
  kit::Screen(root, kSplashSorting);
  // Fully transparent to begin with, yet it already blocks touches, so nothing behind the splash
  // can be tapped.
  kit::Wash(root, "Cover", kit::kInk.WithAlpha(0))->BlockTouches();
  view.splashs = AddThemes(root, BuildThemeArt);

  view.progress = kit::Bar(root, "Progress", kit::BarLook::Gold, {800, 72}).At(Anchor::Bottom, {0, 168});
  view.contentProgressTxt = kit::Value(root, "Loading", "", kit::Outlined(50)).AlongBottom(72, 88, kit::kMargin);
  view.versionTxt = kit::Value(root, "Version", "", kit::Ink(34, kit::kSoftInk)).AlongBottom(48, 32, kit::kMargin);
  view.loadingLocalize = {"Loading", "splash.loading"};
  view.nameTutorialSceneLoad = "Tutorial";

  root.AddChild("ServiceInit", BuildServiceInit);
  view.SetUpProcess();
  // The last entry gets no share here, since the final tenth of the bar belongs to the preload.
  // The list has to be filled by now, because subtracting from an unsigned zero would wrap round.
  const std::size_t steps = view.process.size() - 1;
  for (std::size_t i = 0; i < steps; ++i) {
    // The shares add up as they go: with nine steps the first entry gets 0.1, the second 0.2 and
    // the ninth 0.9.
    view.process[i].initStep = kStepsShare * static_cast<float>(i + 1) / static_cast<float>(steps);
  }
}

}  // namespace game
