#pragma once

#include "data/save/user_save_data.h"
#include "level/in_game_define.h"

/// How far each of the lobby's three features is unlocked, as InGameDefine's FeatureTut values in the save.
namespace game::FeatureMarks {

inline int& FishBook() { return UserSaveData::Ins()->markCanShowTutFishBook; }
inline int& Inventory() { return UserSaveData::Ins()->markCanShowTutInventory; }
inline int& DailyReward() { return UserSaveData::Ins()->userDailyReward.markCanShowTutDailyReward; }

inline bool IsRunning(int mark) { return mark == InGameDefine::FeatureTutRun; }
inline bool IsComplete(int mark) { return mark == InGameDefine::FeatureTutComplete; }
inline bool AnyIsRunning() { return IsRunning(FishBook()) || IsRunning(Inventory()) || IsRunning(DailyReward()); }

/// Never lowers a mark.
inline void Start(int& mark) {
  if (mark == InGameDefine::FeatureTutNotActive) mark = InGameDefine::FeatureTutRun;
}
inline void Complete(int& mark) { mark = InGameDefine::FeatureTutComplete; }

}  // namespace game::FeatureMarks
