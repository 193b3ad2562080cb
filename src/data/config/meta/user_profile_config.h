#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/fish/fish_config.h"
#include "engine/core/math.h"
#include "foundation/singleton_scriptable_object.h"

namespace game {

struct UserInventory;

struct AvatarConfigData {
  int id = 0;                  // its position in the list
  std::string avatar;          // sprite name
  FishConfig* fish = nullptr;  // eating one unlocks the avatar
  bool isInit = false;         // owned from the start

  std::string NameDisplay() const { return fish->nameDisplay.Content(); }
  const std::string& NameFish() const { return fish->nameFish; }
  /// Negative when this comes first: new ones, then claimed ones, then locked ones, each by id.
  int CompareTo(const AvatarConfigData& other) const;

  void Fields(auto& field) {
    field("id", id);
    field("avatar", avatar);
    field("fish", fish);
    field("isInit", isInit);
  }
};

/// The picture is the fish's own unless the file names another.
void FromJson(const engine::Json& json, AvatarConfigData& avatar);

struct FrameConfigData {
  int id = 0;  // its position in the list
  engine::Color color;
  LocalizeObject name;
  std::string name_analytic;
  int levelUnlocked = 0;  // passing this level unlocks the frame
  bool isInit = false;

  /// As for avatars.
  int CompareTo(const FrameConfigData& other) const;

  void Fields(auto& field) {
    field("id", id);
    field("color", color);
    field("name", name);
    field("name_analytic", name_analytic);
    field("levelUnlocked", levelUnlocked);
    field("isInit", isInit);
  }
};

/// The avatars and frames of the profile. Lists come in the configuration's order; a lookup without a match gives null.
struct UserProfileConfig : SingletonScriptableObject<UserProfileConfig> {
  std::vector<AvatarConfigData> avatarData;
  std::vector<FrameConfigData> frameData;

  std::vector<const AvatarConfigData*> GetInitAvatar() const;
  std::vector<const FrameConfigData*> GetInitFrame() const;
  /// The avatars of the fish that were eaten, and the initial ones.
  std::vector<const AvatarConfigData*> GetListAvatarOpened(const UserInventory& inventory) const;
  /// The frames of the levels below `gameLevel`.
  std::vector<const FrameConfigData*> GetListFrameGameLevel(int gameLevel) const;

  const AvatarConfigData* GetAvatarById(int id) const;
  const AvatarConfigData* GetAvatarByName(std::string_view nameFish) const;
  const FrameConfigData* GetFrameById(int id) const;
  const FrameConfigData* GetFrameByLevel(int gameLevel) const;

  /// Editing: each numbers a list by position; SortAvatar first orders it by picture.
  void OnAvatarListChange();
  void OnFrameListChange();
  void SortAvatar();

  void Fields(auto& field) {
    field("avatarData", avatarData);
    field("frameData", frameData);
  }
};

}  // namespace game
