/*
 * Manages what the player owns: boosters and their equip slots, fish book pages, achievements,
 * avatars and frames. Pages, avatars and frames share the small templates below, which work on the
 * isOpen and isClaimed flags, so a change there affects all three. Fish progress enters through
 * UpdateFishAchivement, which marks reached milestones and may open an avatar; ClaimMilestone then
 * takes the milestones one by one. Lookups by pointer give null for an entry that has no record,
 * while the opening methods add one.
 */
#include "data/save/user_inventory.h"

#include <algorithm>

#include "data/database.h"
#include "data/save/capped_sum.h"
#include "foundation/ext/list_ext.h"
#include "population/boosters/booster_skill_factory.h"

namespace game {
namespace {

// Book pages, avatars and frames all go from closed to open to claimed.

constexpr auto kIsNew = [](const auto& entry) { return entry.isOpen && !entry.isClaimed; };

// Takes a pointer so that a missing entry reads as neither open nor claimed; isOpen is written in
// either case.
bool IsClaimed(const auto* entry, bool& isOpen) {
  isOpen = entry && entry->isOpen;
  return entry && entry->isClaimed;
}

// The mirror of IsClaimed, with the answer and the out parameter swapped.
bool IsOpen(const auto* entry, bool& isClaimed) {
  bool isOpen = false;
  isClaimed = IsClaimed(entry, isOpen);
  return isOpen;
}

// True only on the change from closed to open. An entry that is already open keeps its claimed
// flag, so opening it again does not make it new a second time.
bool Open(auto& entry) {
  if (entry.isOpen) return false;
  entry.isOpen = true;
  entry.isClaimed = false;
  return true;
}

// Sets both flags, so that a claimed entry also counts as open even if it was still closed. A
// missing entry is ignored, not created.
void Claim(auto* entry) {
  if (entry) entry->isOpen = entry->isClaimed = true;
}

}  // namespace

// Boosters

bool UserInventory::GetBoosterStatus(BoosterDefine define) const {
  return RecordOrDefault(userBooster, &UserBooster::define, define).isOpen;
}

bool UserInventory::IsExistBoosterOpened() const { return ListExt::HaveAny(userBooster, &UserBooster::isOpen); }

void UserInventory::OpenBooster(BoosterDefine define) {
  if (UserBooster* owned = FindRecord(userBooster, &UserBooster::define, define)) {
    // A known booster is only unlocked and keeps its amount.
    owned->isOpen = true;
  } else {
    // A booster without a record is created open, with one piece added.
    AddBooster(define, 1);
  }
}

int UserInventory::AddBooster(BoosterDefine define, int amountAdded) {
  UserBooster* owned = FindRecord(userBooster, &UserBooster::define, define);
  if (!owned) owned = &userBooster.emplace_back(UserBooster{.define = define, .isOpen = true});
  // Taking away more than is there leaves zero: 2 pieces and a change of -5 give -3, which becomes
  // 0. An existing record that is closed stays closed.
  owned->amount = std::max(CappedSum(owned->amount, amountAdded), 0);
  return owned->amount;
}

int UserInventory::AmountBooster(BoosterDefine define, bool& isOpen) const {
  isOpen = GetBoosterStatus(define);
  return AmountBooster(define);
}

int UserInventory::AmountBooster(BoosterDefine define) const {
  return RecordOrDefault(userBooster, &UserBooster::define, define).amount;
}

void UserInventory::ValidateEquipBooster(int slotEquip, BoosterDefine booster) {
  // The slot counts from 0, and at() throws when it is out of range.
  BoosterDefine& slot = equipBooster.at(static_cast<std::size_t>(slotEquip));
  // Equipping the same booster again must not send a second analytics event.
  if (slot == booster) return;
  if (booster != BoosterDefine::None) {
    // Analytics gets the slot counted from 1. Emptying a slot is not reported.
    Database::Tracking(AnalyticsEventDefine::inventory_equip,
                       {BoosterSkillFactory::GetNameAnalytic(booster), slotEquip + 1, AnalyticsValues::Player()});
  }
  // A booster sits in one slot at a time, so its old slot is emptied first. Moving A from slot 0
  // to an empty slot 1 goes from (A, None) through (None, None) to (None, A); with the two steps
  // swapped, the new slot would be emptied as well.
  std::ranges::replace(equipBooster, booster, BoosterDefine::None);
  slot = booster;
}

// The fish book

const UserInventory::FishBook* UserInventory::GetFishBook(std::string_view nameFish) const {
  return FindRecord(fishBook, &FishBook::nameFish, nameFish);
}

bool UserInventory::GetFishBookStatus(std::string_view nameFish, bool& isOpen) const {
  return IsClaimed(GetFishBook(nameFish), isOpen);
}

bool UserInventory::IsOpenFishBook(std::string_view nameFish, bool& isClaimed) const {
  return IsOpen(GetFishBook(nameFish), isClaimed);
}

bool UserInventory::IsOpenFishBook(std::string_view nameFish) const {
  bool isClaimed = false;
  return IsOpenFishBook(nameFish, isClaimed);
}

bool UserInventory::OpenFishBook(std::string_view nameFish, bool isCreature) {
  FishBook& page = FindOrAddRecord(fishBook, &FishBook::nameFish, nameFish);
  // A page that is already open keeps the isCreature value it was opened with.
  if (!Open(page)) return false;
  page.isCreature = isCreature;
  return true;
}

void UserInventory::ClaimFishBook(std::string_view nameFish) {
  Claim(FindRecord(fishBook, &FishBook::nameFish, nameFish));
}

std::vector<UserInventory::FishBook> UserInventory::GetFishBookNotClaim() const {
  return ListExt::FindAll(fishBook, kIsNew);
}

bool UserInventory::FishBookIsDirty() const {
  // Fish and creatures share one list, so the flag decides which of the two book markers a new
  // page lights.
  return ListExt::HaveAny(fishBook, [](const FishBook& page) { return !page.isCreature && kIsNew(page); });
}

bool UserInventory::CreatureBookIsDirty() const {
  return ListExt::HaveAny(fishBook, [](const FishBook& page) { return page.isCreature && kIsNew(page); });
}

// Achievements

const UserInventory::FishAchievement* UserInventory::GetFishAchievement(std::string_view nameFish) const {
  return FindRecord(fishAchievements, &FishAchievement::nameFish, nameFish);
}

void UserInventory::UpdateFishAchivement(std::string_view nameFish, int progess) {
  // A name without a configured achievement gets no record, but it can still open an avatar below.
  if (Database::achievementConfig()->ExistAchievement(nameFish)) {
    FishAchievement& achievement = FindOrAddRecord(fishAchievements, &FishAchievement::nameFish, nameFish);
    achievement.progess = CappedSum(achievement.progess, progess);
    CheckFishAchievement(achievement);
  }
  // Only real progress opens the avatar. Later calls for the same fish do no harm, since Open
  // leaves an open entry alone.
  if (progess <= 0) return;
  if (const AvatarConfigData* avatar = Database::userProfileConfig()->GetAvatarByName(nameFish)) OpenAvatar(avatar->id);
}

void UserInventory::CheckFishAchievement(FishAchievement& achievement) {
  const int reached = Database::achievementConfig()->MilestoneOpened(achievement.nameFish, achievement.progess);
  // The flag is only raised here. ClaimMilestone lowers it once the last reached milestone is
  // taken.
  if (achievement.claimedMilestone < reached) achievement.isDirty = true;
}

int UserInventory::ProgressFishAchivement(std::string_view nameFish, int& claimedMileStone, bool& isDirty) const {
  // A fish without a record answers with default values, and none is added to the save.
  const FishAchievement achievement = RecordOrDefault(fishAchievements, &FishAchievement::nameFish, nameFish);
  claimedMileStone = achievement.claimedMilestone;
  isDirty = achievement.isDirty;
  return achievement.progess;
}

bool UserInventory::ClaimMilestone(std::string_view nameFish, int milestoneNumber) {
  FishAchievement* achievement = FindRecord(fishAchievements, &FishAchievement::nameFish, nameFish);
  if (!achievement) return false;
  const int reached = Database::achievementConfig()->MilestoneOpened(nameFish, achievement->progess);
  // Milestones are claimed in order, without gaps or repeats. With 1 claimed and 3 reached, only 2
  // is accepted; 3 has to wait for the next call.
  if (milestoneNumber > reached || milestoneNumber != CappedSum(achievement->claimedMilestone, 1)) return false;
  achievement->claimedMilestone = milestoneNumber;
  // The marker stays while reached milestones are left: with 3 reached, claiming 2 keeps it and
  // claiming 3 clears it.
  if (milestoneNumber == reached) achievement->isDirty = false;
  return true;
}

int UserInventory::TotalProgressAchievement() const {
  int total = 0;
  // The total is capped at each step, so many large counters cannot overflow it.
  for (const FishAchievement& achievement : fishAchievements) total = CappedSum(total, achievement.progess);
  return total;
}
bool UserInventory::AchievementsIsDirty() const {
  return ListExt::HaveAny(fishAchievements, &FishAchievement::isDirty);
}

// Avatars and frames

const UserInventory::Avatar* UserInventory::GetAvatar(int id) const { return FindRecord(avatars, &Avatar::id, id); }
bool UserInventory::GetAvatarStatus(int id, bool& isOpen) const { return IsClaimed(GetAvatar(id), isOpen); }
bool UserInventory::IsOpenAvatar(int id, bool& isClaimed) const { return IsOpen(GetAvatar(id), isClaimed); }
// Adds the record if needed; true only when the avatar was closed until now.
bool UserInventory::OpenAvatar(int id) { return Open(FindOrAddRecord(avatars, &Avatar::id, id)); }
void UserInventory::ClaimAvatar(int id) { Claim(FindRecord(avatars, &Avatar::id, id)); }
std::vector<UserInventory::Avatar> UserInventory::GetAvatarNotClaim() const {
  return ListExt::FindAll(avatars, kIsNew);
}
bool UserInventory::AvatarIsDirty() const { return ListExt::HaveAny(avatars, kIsNew); }

const UserInventory::Frame* UserInventory::GetFrame(int id) const { return FindRecord(frames, &Frame::id, id); }
bool UserInventory::GetFrameStatus(int id, bool& isOpen) const { return IsClaimed(GetFrame(id), isOpen); }
bool UserInventory::IsOpenFrame(int id, bool& isClaimed) const { return IsOpen(GetFrame(id), isClaimed); }
bool UserInventory::OpenFrame(int id) { return Open(FindOrAddRecord(frames, &Frame::id, id)); }
// An unknown id changes nothing, so a frame without a record has to be opened before it can be
// claimed.
void UserInventory::ClaimFrame(int id) { Claim(FindRecord(frames, &Frame::id, id)); }
std::vector<UserInventory::Frame> UserInventory::GetFrameNotClaim() const { return ListExt::FindAll(frames, kIsNew); }
bool UserInventory::FrameIsDirty() const { return ListExt::HaveAny(frames, kIsNew); }

}  // namespace game
