/*
 * Keeps the player's progress and brings a stored save into a usable state. Init sets up a fresh
 * save, while Load repairs a read one: it raises levels that are too low, fills in what is lacking
 * and runs two catch-up steps, each guarded by a flag. PassLevel moves curLevel and curConfig on
 * together and ends by saving. Unlocked avatars and frames go into inventory, while the ids of the
 * chosen ones are in userInfo.
 */
#include "data/save/user_save_data.h"

#include <algorithm>

#include "data/config/levels/level_search.h"
#include "data/database.h"
#include "data/save/capped_sum.h"
#include "data/save/lenient_read.h"
#include "data/save/local_save_data.h"
#include "foundation/ext/date_time_ext.h"
#include "level/game_event.h"
#include "level/in_game_define.h"

namespace game {
namespace {

constexpr int kNoProfileItem = -1;

/// Opens the avatars or frames in `earned`. A player who has picked none of them gets the initial one as `chosen`.
template <class Item>
void OpenEarned(const std::vector<const Item*>& earned, UserInventory& inventory,
                bool (UserInventory::*isClaimed)(int, bool&) const, bool (UserInventory::*open)(int), int& chosen) {
  int initial = kNoProfileItem;
  bool anyClaimed = false;
  for (const Item* item : earned) {
    bool isOpen = false;
    // The status call also fills isOpen, so it has to run for every item, even after a claimed one
    // was found.
    anyClaimed |= (inventory.*isClaimed)(item->id, isOpen);
    if (!isOpen) (inventory.*open)(item->id);
    if (item->isInit) initial = item->id;
  }
  if (!anyClaimed) chosen = initial;
}

}  // namespace

UserSaveData* UserSaveData::Ins() { return LocalSaveData::LoadData<UserSaveData>(); }

// Whole passes only: with a MaxLevel of 50, level 49 gives 0, 50 gives 1 and 120 gives 2. The
// lower bound of 1 prevents a division by zero.
int UserSaveData::LoopNumber() const { return curLevel / std::max(Database::levelConfig()->MaxLevel(), 1); }

void UserSaveData::SetIsSwipeControl(bool value) {
  isSwipeControl = value;
  GameEvent::OnSwipeChange();
}

void UserSaveData::PassLevel() {
  LevelConfig& levels = *Database::levelConfig();
  const int maxLevel = levels.MaxLevel();
  // One round through all numbers is sure to meet a level.
  for (int tries = 0; tries < maxLevel; ++tries) {
    // Asked before the numbers move on, while they still stand for the level just passed. Once
    // set, the flag stays.
    if (!ads.isDoneHardLevel) {
      const LevelConfigData* passed = levels.FindCurrent();
      ads.isDoneHardLevel = passed && passed->isHardMode;
    }
    curLevel = CappedSum(curLevel, 1);
    curConfig = WrapLevel(curLevel, maxLevel);
    // A number without a level is stepped over, so curLevel can grow by more than one.
    if (levels.Find(curConfig)) break;
  }
  ads.ResetLoseStreak();
  // curLevel has moved on already: after level 5 it is 6, and the frame for 5 opens.
  if (const auto* frame = Database::userProfileConfig()->GetFrameByLevel(curLevel - 1)) inventory.OpenFrame(frame->id);
  MarkDailyRewardWhenUnlocked();
  ForceSave();
}

void UserSaveData::ForceSave() const { LocalSaveData::SaveData(*this); }

bool UserSaveData::Read(const Json& stored) { return ReadLeniently(stored, *this); }
std::string UserSaveData::Write() const { return engine::JsonWriter::ToText(*this); }

void UserSaveData::Init() {
  curLevel = 1;
  curConfig = 1;
  // Keeps a later Load from running GrantEarnedProfile on a save that began with the profile.
  isGetProfileItem = true;
  GrantInitialProfile();
}

// A part that the file lacks is here already, as it was constructed.
void UserSaveData::Load() {
  curLevel = std::max(curLevel, 1);
  curConfig = std::max(curConfig, 1);
  currency.ValidateSave();
  // The stored loginTime belongs to an earlier session; counting from it would add the time away.
  playTime.BeginPeriod();
  inventory.equipBooster.resize(UserInventory::kEquipSlots, BoosterDefine::None);
  if (inventory.avatars.empty() && inventory.frames.empty()) GrantInitialProfile();
  MarkDailyRewardWhenUnlocked();
  if (iconApp.empty()) iconApp = kDefaultIconApp;
  // The exchange sets the flag and answers its old value, so a catch-up step is not repeated. Both
  // steps read curLevel and therefore follow its correction above.
  if (!std::exchange(ads.isCheckHardLevel, true)) CheckHardLevel();
  if (!std::exchange(isGetProfileItem, true)) GrantEarnedProfile();
}

void UserSaveData::Focus(bool focus) {
  // Time without focus is not booked: left at second 100 and back at 400, the 300 seconds between
  // are dropped.
  if (focus) return playTime.BeginPeriod();
  ads.quitLocalTime = DateTimeExt::UnixTimeStampLocalNow();
  playTime.Save();
}

void UserSaveData::GrantInitialProfile() {
  const UserProfileConfig& profile = *Database::userProfileConfig();
  for (const AvatarConfigData* avatar : profile.GetInitAvatar()) {
    inventory.OpenAvatar(avatar->id);
    userInfo.idAvatar = avatar->id;
  }
  for (const FrameConfigData* frame : profile.GetInitFrame()) {
    inventory.OpenFrame(frame->id);
    userInfo.idFrame = frame->id;
  }
}

void UserSaveData::GrantEarnedProfile() {
  const UserProfileConfig& profile = *Database::userProfileConfig();
  OpenEarned(profile.GetListAvatarOpened(inventory), inventory, &UserInventory::GetAvatarStatus,
             &UserInventory::OpenAvatar, userInfo.idAvatar);
  OpenEarned(profile.GetListFrameGameLevel(curLevel), inventory, &UserInventory::GetFrameStatus,
             &UserInventory::OpenFrame, userInfo.idFrame);
}

// Older saves did not record it: the first hard level counts as done when it lies behind the player, or when the book
// shows that they have met all its hunters.
void UserSaveData::CheckHardLevel() {
  const LevelConfigData* hard = Database::levelConfig()->FindFirstHardLevel();
  if (!hard) return;
  const auto hasMetAll = [this](const EnemyConfig& entry) {
    return std::ranges::all_of(entry.fishConfigs,
                               [this](const FishConfig* fish) { return inventory.IsOpenFishBook(fish->nameFish); });
  };
  // With the first hard level at 10, a player at 11 is past it, while one still at 10 needs the
  // book entries.
  ads.isDoneHardLevel = hard->level < curLevel || std::ranges::all_of(hard->superLargeEnemies, hasMetAll);
}

// Starts the tutorial only from the inactive mark, so one that has already begun is not restarted.
// With levelUnlock at 3, it starts once curLevel is 4.
void UserSaveData::MarkDailyRewardWhenUnlocked() {
  int& mark = userDailyReward.markCanShowTutDailyReward;
  if (mark == InGameDefine::FeatureTutNotActive && Database::dailyRewardConfig()->levelUnlock < curLevel) {
    mark = InGameDefine::FeatureTutRun;
  }
}

}  // namespace game
