#pragma once

// What the lobby's templates share among themselves.

#include <array>
#include <string_view>

#include "foundation/kit/kit.h"
#include "foundation/prelude.h"

namespace engine {
class Skeleton;
}

namespace game {

class LobbyView;
class SomethingNewDialog;
class Topbar;
class UIWorldMap;

inline constexpr std::array<std::string_view, 5> kPlayableFish{"pip", "ruby", "mango", "fizz", "blaze"};

// Back to front, all behind every real dialog.
inline constexpr engine::Sorting kStripSorting{engine::SortingLayer::View, -2};
inline constexpr engine::Sorting kLobbySorting{engine::SortingLayer::View, 0};
inline constexpr engine::Sorting kTutorialDialogSorting{engine::SortingLayer::View, 10};
inline constexpr engine::Sorting kSpotlightSorting{engine::SortingLayer::View, 20};

// The lobby's buttons stand in a column at each side: the top bar has the map's, and the screen all others.
inline constexpr float kSideButtonSize = 168.f;
/// From the screen's top left or top right corner to the middle of a column's button.
constexpr Vec2 SideButtonOffset(float side, int row) {
  return {-side * 124.f, -680.f - 224.f * static_cast<float>(row)};
}

/// A swimming rig in the interface, `scale` reference units to one of the world's.
kit::Widget<engine::Skeleton> LiveFish(Object& parent, std::string_view rig, float scale);
/// The gently pulsing words at the foot of a pop-up, and a "Continue" over all of it.
kit::Widget<ui::Button> TapToContinue(Object& parent);
/// A ribbon that heads a pop-up without a panel.
kit::Widget<ui::Text> Headline(Object& parent, std::string_view key, float y);

/// The lobby's buttons whose bindings differ between its two screens.
struct LobbyButtons {
  kit::Widget<ui::Button> play, shop, fishBook, inventory, dailyGift;
};
LobbyButtons BuildLobbyLayout(Object& root, LobbyView& view);
void BuildLevelStrip(Object& root, Topbar& bar);
UIWorldMap& BuildWorldMap(Object& root);
void BuildSomethingNew(Object& root, SomethingNewDialog& dialog, engine::Sorting sorting);

void BuildLobbyScene(Object& scene);
void BuildLobbyBackground(Object& root, std::string_view chapter);
void BuildChapterMarker(Object& root, std::string_view chapter);
void BuildFishBadge(Object& root, std::string_view fish, bool isRevealed);
void BuildLobbyView(Object& root);
void BuildFeatureUnlockView(Object& root);
class LobbyFeatureFish;
class LobbyFeatureInventory;
class LobbyFishFeatureUnlockView;
/// The copies of the fish book and of the boosters bag that the spotlight tutorials lead through, hidden.
void BuildFishBookTutorial(Object& root, LobbyFeatureFish& fish);
void BuildInventoryTutorial(Object& root, LobbyFeatureInventory& feature, LobbyFishFeatureUnlockView& view);
void BuildLoadingDialog(Object& root);
void BuildWorldMapDialog(Object& root);
void BuildSomethingNewDialog(Object& root);
void BuildNewCharacterDialog(Object& root);
void BuildTutorialInfoDialog(Object& root);
void BuildInternetConnectionDialog(Object& root);
void BuildNotificationDialog(Object& root);
/// Adds "Tips/<name>" for each card of assets/config/tip_cards.json.
void RegisterTipCards(Catalog& catalog);

}  // namespace game
