#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace game {

class Fish;
enum class FishVfxAction;

enum class CompareType { None, Equal, Smaller, Bigger };

/// The level's fixed values and smallest rules.
namespace InGameDefine {

/// The player's fish at the start of a level.
inline constexpr int HP = 1;
inline constexpr int MCLevel = 2;
/// From this game level on, fleeing and hurt fish take their speed from the player's.
inline constexpr int LevelRunAway = 5;

/// The interface's sorting layers.
inline constexpr char LayerView[] = "View";
inline constexpr char LayerDialog[] = "Dialog";

/// How far a feature's tutorial has come.
inline constexpr int FeatureTutNotActive = 0;
inline constexpr int FeatureTutRun = 1;
inline constexpr int FeatureTutComplete = 2;

inline constexpr char kFishTag[] = "Body";
inline constexpr char kAimTag[] = "Aim";
inline constexpr char kBoosterTag[] = "Booster";
inline constexpr char kCreatureTag[] = "Creature";
inline constexpr char kWaterTag[] = "Water";

/// The pass phrase of the packaged images.
const std::string& Layer();

inline bool CompareFishTag(const Object& object) { return object.HasTag(kFishTag); }
inline bool CompareFishTag(const Component& collider) { return CompareFishTag(collider.GetObject()); }
inline bool CompareAimTag(const Component& collider) { return collider.GetObject().HasTag(kAimTag); }
inline bool CompareBoosterTag(const Component& collider) { return collider.GetObject().HasTag(kBoosterTag); }
inline bool CompareCreatureTag(const Component& collider) { return collider.GetObject().HasTag(kCreatureTag); }
inline bool CompareWaterTag(const Component& collider) { return collider.GetObject().HasTag(kWaterTag); }

/// By level. None when either fish is missing.
CompareType CompareFish(Ref<Fish> fish1, Ref<Fish> fish2);
inline bool BiggerThanFish(Ref<Fish> fish1, Ref<Fish> fish2) {
  return CompareFish(fish1, fish2) == CompareType::Bigger;
}
inline bool SmallerThanFish(Ref<Fish> fish1, Ref<Fish> fish2) {
  return CompareFish(fish1, fish2) == CompareType::Smaller;
}

/// The player's levels 2, 4, 6... are the growth stages 0, 1, 2...
constexpr int GetIdxWithMainCharacterLevel(int level) { return level / 2 - 1; }
constexpr int GetLevelWithIdxLevel(int idx) { return idx * 2 + 2; }

/// The effect of eating an enemy of that level.
FishVfxAction GetFishEatVfxAction(int targetLevel);

/// Whether a text's key is set.
inline bool LocalizeIsValidate(std::string_view localizedString) { return !localizedString.empty(); }

}  // namespace InGameDefine
}  // namespace game
