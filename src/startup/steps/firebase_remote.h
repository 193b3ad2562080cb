#pragma once

#include <functional>

#include "platform/services/config_value.h"
#include "startup/steps/init_process.h"

namespace game {

/// The start-up step that fetches the remote configuration, racing it against a time-out, and hands the values to the
/// applier; either way the chain goes on with settings in place. It can go on listening for changes.
class FirebaseRemote : public InitProcess {
 public:
  bool updateRealtime = false;
  float remoteTimeout = 5;  // seconds of real time
  /// Answers false at a malformed value, which an Event could not.
  std::function<bool(const platform::ConfigValues&)> onUpdateSuccess;
  Event<> onUpdateFailed;

  void SetUp(Callback<> onDone) override;

 private:
  Routine Initialize();
  /// False when it timed out with no successful fetch on record.
  Task<bool> Run();
  void ConfigUpdateListenerEventHandler(const std::string& error);
};

}  // namespace game
