/*
 * Switches the services on, one class per step. Each SetUp hands its callback to the base class,
 * does or starts its work, and ends the step by raising onInitComplete. Some steps do so before
 * SetUp returns; others go through a routine or wait for the consent flow, so the chain resumes
 * later. An unsuccessful check or gaming start is logged and still completes its step.
 */
#include "startup/steps/service_steps.h"

#include <optional>

#include "data/database.h"
#include "data/save/user_save_data.h"
#include "platform/services.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/gaming_services.h"
#include "startup/ads/ads_handler.h"
#include "startup/ads/ads_manager.h"
#include "startup/profile/profile_controller.h"

namespace game {

using platform::Services;

void FirebaseInit::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  StartRoutine(CheckDependencies());
}

Routine FirebaseInit::CheckDependencies() {
  const auto check = Services::Get().CheckDependencies();
  co_await check;
  if (check.Succeeded()) {
    // Set before completion is raised, so that the following steps can already tell whether the
    // check succeeded.
    App = &Services::Get();
    Log::Error("Success: ...... Firebase Init");
    App->analytics.SetCollectionEnabled(true);
  } else {
    App = nullptr;
    Log::Error("Failed: ...... Firebase Init");
  }
  onInitComplete();
}

void FirebaseAnalytic::SetUp(Callback<> onDone) {
  // The callback has to be registered first: completion is raised before this method returns, and
  // would otherwise reach nobody.
  InitProcess::SetUp(std::move(onDone));
  Services::Get().analytics.SetCollectionEnabled(true);
  Log::Error("Success: ...... Firebase Analytics");
  onInitComplete();
}

void AdjustInit::SetUp(Callback<> onDone) {
  using Config = platform::AttributionConfig;
  InitProcess::SetUp(std::move(onDone));
  const bool isTest = ProfileController::Ins()->IsTestEnviroment();
  Services::Get().attribution.Start({
      .appToken = init,
      .environment = isTest ? Config::Environment::Sandbox : Config::Environment::Production,
      .logLevel = isTest ? Config::LogLevel::Verbose : Config::LogLevel::Suppress,
      .sendInBackground = true,
  });
  // Clearing the flag keeps a later pass over the same save from reporting a first launch again.
  if (UserSaveData& save = *UserSaveData::Ins(); save.isFirstPlayGame) {
    Database::Tracking(AnalyticsEventDefine::ps_first_open);
    save.isFirstPlayGame = false;
  }
  onInitComplete();
}

void GamingInit::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  StartRoutine(Initialize());
}

Routine GamingInit::Initialize() {
  // Declared outside the try block so that the operation outlives it and can be awaited below. If
  // starting it throws, there is nothing to await and the step completes at once.
  std::optional<platform::Operation<>> start;
  try {
    start.emplace(Services::Get().gaming.Initialize(environment));
  } catch (const std::exception& error) {
    Log::Error("Failed: ...... Gaming Init. Reason: {}", error.what());
    onInitComplete();
    co_return;
  }
  co_await *start;
  if (start->Succeeded()) {
    Log::Error("Success: ...... Gaming Init");
  } else {
    Log::Error("Failed: ...... Gaming Init. Reason: {}", start->Error());
  }
  onInitComplete();
}

void AppTrackingTransparency::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  StartRoutine(CompleteNextFrame());
}

Routine AppTrackingTransparency::CompleteNextFrame() {
  co_await NextFrame();
  Log::Error("Success: ...... AppTrackingTransparency");
  onInitComplete();
}

void AdsInit::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  AdsManager& facade = *AdsManager::Instance();
  // Both outcomes end the step, and both are subscribed before Active(), so that an answer given
  // during that call is not missed.
  facade.onConsenDone.Add(this, &AdsInit::Complete);
  facade.onConsenFailed.Add(this, &AdsInit::Complete);
  facade.Active();
  AdsHandler::Ins()->Active();
}

void AdsInit::Complete() {
  Log::Info("Success: ...... Ads Init");
  onInitComplete();
}

}  // namespace game
