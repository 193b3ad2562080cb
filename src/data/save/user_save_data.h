#pragma once

#include <cstdint>
#include <string>

#include "data/save/save_data.h"
#include "data/save/user_ads.h"
#include "data/save/user_currency.h"
#include "data/save/user_daily_reward.h"
#include "data/save/user_info.h"
#include "data/save/user_inventory.h"
#include "data/save/user_play_time.h"

namespace game {

/// The art of the splash screen.
enum class Theme { None = -1, Normal = 0, Noel = 1 };

/// Everything that the player has earned and chosen. Change it in place through Ins; it reaches the file when the
/// game loses focus, and on ForceSave.
class UserSaveData : public SaveData {
 public:
  static constexpr std::string_view kId = "UserSaveData";
  static constexpr const char* kDefaultIconApp = "1a";

  /// Never null, and the same for the whole run.
  static UserSaveData* Ins();

  UserInventory inventory;
  int curLevel = 0;   // the next level to play; grows without bound
  int curConfig = 0;  // the level record for it, which wraps after the last
  int tutorialStep = 1;
  UserCurrency currency;
  UserAds ads;
  UserPlayTime playTime;
  UserInfo userInfo;
  UserDailyReward userDailyReward;
  bool isFirstPlayGame = true;
  bool isMusicOn = true;
  bool isSoundOn = true;
  bool isVirateOn = true;
  bool isRightJoystick = false;
  bool isSwipeControl = false;  // write it through SetIsSwipeControl
  bool isGetGameLevel = false;  // while set, gold is reported for the level just played
  std::string iconApp = kDefaultIconApp;
  // The marks take InGameDefine's FeatureTut values.
  int markCanShowTutFishBook = 0;
  int markCanShowTutInventory = 0;
  int markCanShowTutIngame = 0;
  bool showedNewFishBook = false;
  bool showedNewInventory = false;
  bool showedNewDailyReward = false;
  bool isGetProfileItem = false;  // the avatars and frames earned before the profile existed were handed out
  bool isShowAddStarfish = false;
  bool isShowLeague = false;
  bool isShowNewLeague = false;
  bool isRated = false;
  Theme theme = Theme::Normal;
  std::int64_t levelConfigUpdateTime = 0;  // of the cached level file, in seconds since the epoch; 0 for none
  std::string levelConfigAddress;          // where the cached level file came from

  /// How often the player has gone through the level list. The last level already counts as the next pass.
  int LoopNumber() const;
  bool IsSwipeControl() const { return isSwipeControl; }
  /// Also switches a running level's swipe control, and raises GameEvent::OnSwipeChange.
  void SetIsSwipeControl(bool value);

  /// Moves on to the next level that exists, unlocks what the passed one earned, and saves.
  void PassLevel();
  void ForceSave() const;

  std::string_view Id() const override { return kId; }
  bool Read(const engine::Json& stored) override;
  std::string Write() const override;
  void Init() override;
  void Load() override;
  void Focus(bool focus) override;

  void Fields(auto& field) {
    field("inventory", inventory);
    field("curLevel", curLevel);
    field("curConfig", curConfig);
    field("tutorialStep", tutorialStep);
    field("currency", currency);
    field("ads", ads);
    field("playTime", playTime);
    field("userInfo", userInfo);
    field("userDailyReward", userDailyReward);
    field("isFirstPlayGame", isFirstPlayGame);
    field("isMusicOn", isMusicOn);
    field("isSoundOn", isSoundOn);
    field("isVirateOn", isVirateOn);
    field("isRightJoystick", isRightJoystick);
    field("isSwipeControl", isSwipeControl);
    field("isGetGameLevel", isGetGameLevel);
    field("iconApp", iconApp);
    field("markCanShowTutFishBook", markCanShowTutFishBook);
    field("markCanShowTutInventory", markCanShowTutInventory);
    field("markCanShowTutIngame", markCanShowTutIngame);
    field("showedNewFishBook", showedNewFishBook);
    field("showedNewInventory", showedNewInventory);
    field("showedNewDailyReward", showedNewDailyReward);
    field("isGetProfileItem", isGetProfileItem);
    field("isShowAddStarfish", isShowAddStarfish);
    field("isShowLeague", isShowLeague);
    field("isShowNewLeague", isShowNewLeague);
    field("isRated", isRated);
    field("theme", theme);
    field("levelConfigUpdateTime", levelConfigUpdateTime);
    field("levelConfigAddress", levelConfigAddress);
  }

 private:
  void GrantInitialProfile();
  void GrantEarnedProfile();
  void CheckHardLevel();
  void MarkDailyRewardWhenUnlocked();
};

}  // namespace game
