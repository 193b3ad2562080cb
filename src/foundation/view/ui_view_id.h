#pragma once

#include <string>

/// The names of the screens and dialogs. A member's name is also the name of its template.
namespace game::UIViewId {

enum class Views {
  EmptyView,
  LobbyFishFeatureUnlockView,
  LobbyInventoryFeatureUnlockView,
  LobbyView,
  SplashView,
};

enum class Dialogs {
  AdsDoubleExpDialog = 0,
  AreaDialog = 1,
  DailyRewardDialog = 2,
  FishStoreDialog = 5,
  ShopDialog = 7,
  InternetConnectionDialog = 8,
  LeaderboardDialog = 9,
  LeagueDialog = 10,
  LoadingDialog = 11,
  LoseStreakDialog = 12,
  NewCharacterDialog = 13,
  NewLeagueDialog = 14,
  NotificationDialog = 15,
  OfferGoldDialog = 16,
  PreBooster = 18,
  StatusToastDialog = 19,
  RateUsDialog = 20,
  SettingDialog = 22,
  SomethingNewDialog = 23,
  TutorialInfoDialog = 24,
  UILose = 25,
  UiPause = 26,
  UIWin = 27,
  UserProfileDialog = 28,
  WorldMapDialog = 30,
};

/// Where the catalogue holds the template: "UI/Views/LobbyView", "UI/Dialogs/ShopDialog".
std::string Path(Views view);
std::string Path(Dialogs dialog);

}  // namespace game::UIViewId
