#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/fish/fish_config.h"

namespace game {

struct UnlockFishBookMode {
  int level = 0;         // the entry can open from this level on
  bool isEaten = false;  // opens when the fish is eaten, rather than seen

  void Fields(auto& field) {
    field("level", level);
    field("isEaten", isEaten);
  }
};

/// One page of a book.
struct FishBookConfigData {
  std::string avatar;  // sprite name
  FishConfig* fish = nullptr;
  int firstReward = 0;  // gold
  UnlockFishBookMode unlockedCondition;
  std::string bg;  // sprite name, or empty for the default

  const std::string& NameFish() const { return fish->nameFish; }
  int LevelUnlock() const { return unlockedCondition.level; }
  bool isEatenUnlock() const { return unlockedCondition.isEaten; }
  int FirstReward() const { return firstReward; }
  const std::string& BG() const;
  std::string NameDisplay() const { return fish->nameDisplay.Content(); }
  std::string Description() const { return fish->description.Content(); }
  std::string Behavior() const { return fish->behaviour.Content(); }

  /// Negative when this comes first: new pages, then claimed ones, then closed ones.
  int CompareTo(const FishBookConfigData& other) const;

  void Fields(auto& field) {
    field("avatar", avatar);
    field("fish", fish);
    field("firstReward", firstReward);
    field("unlockedCondition", unlockedCondition);
    field("bg", bg);
  }
};

/// The picture is the fish's own unless the file names another.
void FromJson(const engine::Json& json, FishBookConfigData& page);

/// The book of fish, or that of creatures. Both are owned by the Database.
struct FishBookConfig {
  std::vector<FishBookConfigData> data;

  /// Both answer null when there is no such page.
  const FishBookConfigData* FindFishBook(std::string_view nameFish) const;
  const FishBookConfigData* GetBookAtGameLevel(int gameLevel, std::string_view nameFish) const;
  /// The pages of those fish that can open at that level.
  std::vector<const FishBookConfigData*> GetListBookAtGameLevel(int gameLevel,
                                                                const std::vector<FishConfig*>& lstNames) const;

  void Fields(auto& field) { field("data", data); }
};

}  // namespace game
