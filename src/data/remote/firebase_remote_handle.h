#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/static.h"
#include "platform/services/config_value.h"

namespace game {

/// Turns the remote configuration's values into the game's settings. The first scene binds its two handlers to the
/// outcomes of the remote-configuration step.
class FirebaseRemoteHandle : public engine::Component {
 public:
  static constexpr const char* kDefaultLevelConfigName = "level_config/v109_AND_v106_IOS/default_config.txt";

  static inline engine::Static<float> timeShowTapToContinue;  // seconds
  static inline engine::Static<std::string> levelConfigName;  // a path on the game's bucket, or a full address
  static inline engine::Static<int> levelActivePreBooster;    // the first level with the pre-level boosters panel
  static inline engine::Static<bool> forceFeatureTutorial;
  static inline engine::Static<bool> forcePlayGameTutorial;  // no remote key sets it

  /// Applies every key, with its default where it is absent. At a value that does not parse it logs the key, stops
  /// and answers false; start-up then calls UpdateFailed.
  static bool UpdateSuccess(const platform::ConfigValues& allValues);
  static void UpdateFailed();
};

}  // namespace game
