#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "population/boosters/booster_define.h"

namespace game {

/// What the player owns and has discovered; a part of the UserSaveData. A key without an entry reads as null, 0 or
/// false. An entry is new ("dirty") while it is open and not claimed. Pointers to entries last until the next is added.
struct UserInventory {
  static constexpr int kEquipSlots = 3;

  struct UserBooster {
    BoosterDefine define{};
    int amount = 0;
    bool isOpen = false;

    void Fields(auto& field) {
      field("define", define);
      field("amount", amount);
      field("isOpen", isOpen);
    }
  };

  struct FishBook {
    std::string nameFish;
    bool isOpen = false;
    bool isClaimed = false;
    bool isCreature = false;

    void Fields(auto& field) {
      field("nameFish", nameFish);
      field("isOpen", isOpen);
      field("isClaimed", isClaimed);
      field("isCreature", isCreature);
    }
  };

  struct FishAchievement {
    std::string nameFish;
    int progess = 0;           // fish eaten
    int claimedMilestone = 0;  // how many are claimed
    bool isDirty = false;      // a reached milestone waits

    void Fields(auto& field) {
      field("nameFish", nameFish);
      field("progess", progess);
      field("claimedMilestone", claimedMilestone);
      field("isDirty", isDirty);
    }
  };

  struct ProfileItem {
    int id = 0;
    bool isOpen = false;
    bool isClaimed = false;

    void Fields(auto& field) {
      field("id", id);
      field("isOpen", isOpen);
      field("isClaimed", isClaimed);
    }
  };
  using Avatar = ProfileItem;
  using Frame = ProfileItem;

  std::vector<UserBooster> userBooster;
  std::vector<BoosterDefine> equipBooster = std::vector(kEquipSlots, BoosterDefine::None);
  std::vector<FishBook> fishBook;
  std::vector<FishAchievement> fishAchievements;
  std::vector<Avatar> avatars;
  std::vector<Frame> frames;
  std::vector<std::string> newCharacter1stTimes;  // playable fish already announced

  /// Whether the booster is unlocked.
  bool GetBoosterStatus(BoosterDefine define) const;
  bool IsExistBoosterOpened() const;
  /// A booster that is new to the player comes with one to use.
  void OpenBooster(BoosterDefine define);
  /// Answers the new amount, which is never negative.
  int AddBooster(BoosterDefine define, int amountAdded);
  int AmountBooster(BoosterDefine define, bool& isOpen) const;
  int AmountBooster(BoosterDefine define) const;
  /// Moves the booster into a slot; None empties it.
  void ValidateEquipBooster(int slotEquip, BoosterDefine booster);

  const FishBook* GetFishBook(std::string_view nameFish) const;
  /// Whether it is claimed.
  bool GetFishBookStatus(std::string_view nameFish, bool& isOpen) const;
  bool IsOpenFishBook(std::string_view nameFish, bool& isClaimed) const;
  bool IsOpenFishBook(std::string_view nameFish) const;
  /// True when the entry opens now.
  bool OpenFishBook(std::string_view nameFish, bool isCreature);
  void ClaimFishBook(std::string_view nameFish);
  std::vector<FishBook> GetFishBookNotClaim() const;
  bool FishBookIsDirty() const;
  bool CreatureBookIsDirty() const;

  const FishAchievement* GetFishAchievement(std::string_view nameFish) const;
  /// Counts eaten fish, and unlocks their avatar.
  void UpdateFishAchivement(std::string_view nameFish, int progess);
  static void CheckFishAchievement(FishAchievement& achievement);
  int ProgressFishAchivement(std::string_view nameFish, int& claimedMileStone, bool& isDirty) const;
  /// Milestones count from 1, and only the next unclaimed one is accepted, once reached. The caller pays on true.
  bool ClaimMilestone(std::string_view nameFish, int milestoneNumber);
  int TotalProgressAchievement() const;
  bool AchievementsIsDirty() const;

  const Avatar* GetAvatar(int id) const;
  /// Whether it is claimed.
  bool GetAvatarStatus(int id, bool& isOpen) const;
  bool IsOpenAvatar(int id, bool& isClaimed) const;
  /// True when it opens now.
  bool OpenAvatar(int id);
  void ClaimAvatar(int id);
  std::vector<Avatar> GetAvatarNotClaim() const;
  bool AvatarIsDirty() const;

  const Frame* GetFrame(int id) const;
  bool GetFrameStatus(int id, bool& isOpen) const;
  bool IsOpenFrame(int id, bool& isClaimed) const;
  bool OpenFrame(int id);
  void ClaimFrame(int id);
  std::vector<Frame> GetFrameNotClaim() const;
  bool FrameIsDirty() const;

  bool UserProfileIsDirty() const { return AvatarIsDirty() || FrameIsDirty(); }

  void Fields(auto& field) {
    field("userBooster", userBooster);
    field("equipBooster", equipBooster);
    field("fishBook", fishBook);
    field("fishAchievements", fishAchievements);
    field("avatars", avatars);
    field("frames", frames);
    field("newCharacter1stTimes", newCharacter1stTimes);
  }
};

}  // namespace game
