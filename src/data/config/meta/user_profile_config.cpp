/*
 * Selects and orders the avatars and frames of the player's profile. Both kinds share
 * CompareItems, which differs only in the inventory query it is given, and NumberByPosition, which
 * restores the ids after a list was edited. The selections return pointers into the
 * configuration's own lists, so they hold only while those lists are not resized or reordered.
 */
#include "data/config/meta/user_profile_config.h"

#include <tuple>

#include "data/save/user_save_data.h"
#include "foundation/ext/list_ext.h"

namespace game {
namespace {

using OpenQuery = bool (UserInventory::*)(int, bool&) const;

int CompareItems(int id, int otherId, OpenQuery isOpen) {
  const auto place = [isOpen](int each) {
    bool isClaimed = false;
    const bool isLocked = !(UserSaveData::Ins()->inventory.*isOpen)(each, isClaimed);
    // Tuples compare from left to right and false comes before true, so the lock state decides
    // first, then the claim, then the id. A new item 7, a claimed item 2 and a locked item 1 come
    // in the order 7, 2, 1.
    return std::tuple(isLocked, isClaimed, each);
  };
  if (place(id) == place(otherId)) return 0;
  return place(id) < place(otherId) ? -1 : 1;
}

void NumberByPosition(auto& items) {
  ListExt::ForEach(items, [](auto& item, int position) { item.id = position; });
}

}  // namespace

int AvatarConfigData::CompareTo(const AvatarConfigData& other) const {
  return CompareItems(id, other.id, &UserInventory::IsOpenAvatar);
}

void FromJson(const engine::Json& json, AvatarConfigData& avatar) {
  // Set before ReadFields, so that a picture named in the file wins.
  avatar.avatar = json["fish"].As<FishConfig*>()->avatarSpr;
  ReadFields(json, avatar);
}

int FrameConfigData::CompareTo(const FrameConfigData& other) const {
  return CompareItems(id, other.id, &UserInventory::IsOpenFrame);
}

std::vector<const AvatarConfigData*> UserProfileConfig::GetInitAvatar() const {
  return SelectRecords(avatarData, &AvatarConfigData::isInit);
}

std::vector<const FrameConfigData*> UserProfileConfig::GetInitFrame() const {
  return SelectRecords(frameData, &FrameConfigData::isInit);
}

std::vector<const AvatarConfigData*> UserProfileConfig::GetListAvatarOpened(const UserInventory& inventory) const {
  return SelectRecords(avatarData, [&inventory](const AvatarConfigData& avatar) {
    const auto* eaten = inventory.GetFishAchievement(avatar.NameFish());
    // An achievement record decides by its progress alone; isInit counts only for a fish without a
    // record.
    return eaten ? eaten->progess > 0 : avatar.isInit;
  });
}

std::vector<const FrameConfigData*> UserProfileConfig::GetListFrameGameLevel(int gameLevel) const {
  // The comparison is strict: a frame with levelUnlocked 5 is first listed at gameLevel 6.
  return SelectRecords(frameData,
                       [gameLevel](const FrameConfigData& frame) { return frame.levelUnlocked < gameLevel; });
}

const AvatarConfigData* UserProfileConfig::GetAvatarById(int id) const {
  return FindRecord(avatarData, &AvatarConfigData::id, id);
}

const AvatarConfigData* UserProfileConfig::GetAvatarByName(std::string_view nameFish) const {
  return FindRecord(avatarData, &AvatarConfigData::NameFish, nameFish);
}

const FrameConfigData* UserProfileConfig::GetFrameById(int id) const {
  return FindRecord(frameData, &FrameConfigData::id, id);
}

const FrameConfigData* UserProfileConfig::GetFrameByLevel(int gameLevel) const {
  // Matches the exact level, so a level between two frames gives null rather than the frame below.
  return FindRecord(frameData, &FrameConfigData::levelUnlocked, gameLevel);
}

void UserProfileConfig::OnAvatarListChange() { NumberByPosition(avatarData); }
void UserProfileConfig::OnFrameListChange() { NumberByPosition(frameData); }

void UserProfileConfig::SortAvatar() {
  ListExt::SortAsc(avatarData, &AvatarConfigData::avatar);
  // Sorting moves the entries away from their ids. The inventory is asked by id, so renumbering
  // also changes which avatar an id stands for.
  OnAvatarListChange();
}

}  // namespace game
