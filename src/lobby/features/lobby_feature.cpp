#include "lobby/features/lobby_feature.h"

#include "lobby/features/feature_marks.h"
#include "lobby/features/unlock_feature_tutorial.h"

namespace game {

void LobbyFeatureDailyReward::ShowHandle(Callback<> onShowed) {
  bool& showed = UserSaveData::Ins()->showedNewDailyReward;
  Log::Error("show new daily reward: {}", showed ? "True" : "False");
  // Also after a pop-up that was cut short by quitting, which is not shown again.
  const auto complete = [onShowed] {
    FeatureMarks::Complete(FeatureMarks::DailyReward());
    onShowed();
  };
  unlockDailyRewardFeature->ShowOnce(showed, *dailyRewardFeature, {this, complete});
}

void LobbyFeatureDailyReward::Hide() { unlockDailyRewardFeature->GetObject().SetActive(false); }

}  // namespace game
