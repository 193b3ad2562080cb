#pragma once

#include <string>

#include "startup/steps/init_process.h"

namespace platform {
class Services;
}

// The start-up steps that only switch one service on.

namespace game {

/// Checks that the cloud services can run here. Remote configuration must come after it.
class FirebaseInit : public InitProcess {
 public:
  /// Null when the check failed or has not run.
  static inline Static<platform::Services*> App;

  void SetUp(Callback<> onDone) override;

 private:
  Routine CheckDependencies();
};

/// Switches the collection of analytics on.
class FirebaseAnalytic : public InitProcess {
 public:
  void SetUp(Callback<> onDone) override;
};

/// Starts the attribution service, and reports the very first launch.
class AdjustInit : public InitProcess {
 public:
  std::string init;  // the application's token

  void SetUp(Callback<> onDone) override;
};

/// Starts the gaming services.
class GamingInit : public InitProcess {
 public:
  std::string environment = "production";

  void SetUp(Callback<> onDone) override;

 private:
  Routine Initialize();
};

/// Where a system asks for the permission to track. This one has no such question.
class AppTrackingTransparency : public InitProcess {
 public:
  void SetUp(Callback<> onDone) override;

 private:
  Routine CompleteNextFrame();
};

/// Activates the ad networks and the placement rules, and waits for the consent flow. It needs the ad rules, so it
/// comes after remote configuration.
class AdsInit : public InitProcess {
 public:
  void SetUp(Callback<> onDone) override;

 private:
  void Complete();
};

}  // namespace game
