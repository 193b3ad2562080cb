/*
 * Fetches the remote configuration under a time limit and hands the values to onUpdateSuccess.
 * Initialize sets the defaults, awaits Run and turns the outcomes into two: values applied, or
 * onUpdateFailed raised. Both end in onInitComplete, so the start-up chain goes on either way.
 * FirebaseInit::App has to be set before this step for a fetch to happen. With updateRealtime on,
 * later changes arrive through the listener, outside that chain.
 */
#include "startup/steps/firebase_remote.h"

#include "data/database.h"
#include "engine/assets/json.h"
#include "platform/services.h"
#include "platform/services/remote_config.h"
#include "startup/log_text.h"
#include "startup/steps/service_steps.h"

namespace game {
namespace {

platform::RemoteConfig& Config() { return FirebaseInit::App->remoteConfig; }

bool HasFetched() { return Config().LastFetchStatus() == platform::FetchStatus::Success; }

std::string LastFetchText() {
  return fmt::format("LastFetchStatus: {} LastFetchFailureReason: {}", engine::EnumName(Config().LastFetchStatus()),
                     engine::EnumName(Config().LastFetchFailureReason()));
}

const RemoteAdConfig& PackagedAdRules() { return *Database::adConfig(); }

}  // namespace

void FirebaseRemote::SetUp(Callback<> onDone) {
  InitProcess::SetUp(std::move(onDone));
  StartRoutine(Initialize());
}

Routine FirebaseRemote::Initialize() {
  bool isApplied = false;
  if (*FirebaseInit::App == nullptr) {
    Log::Error("Firebase init: NULL...... Firebase Remote");
  } else {
    try {
      // Gives the AdConfig key the packaged rules as its value for when neither a fetched nor a
      // stored one exists.
      Config().SetDefaults({{"AdConfig", engine::JsonWriter::ToText(PackagedAdRules())}});
      const bool hasValues = co_await Run();
      // Thrown to end in the handler below with isApplied still false. An unset onUpdateSuccess
      // throws on being called and ends there as well.
      if (hasValues && !onUpdateSuccess(Config().AllValues())) throw std::runtime_error("a value is malformed");
      isApplied = hasValues;
    } catch (const std::exception& error) {
      Log::Error("Failed: ...... Firebase Remote: {}", error.what());
    }
  }
  // Raised before onInitComplete, so that its listeners have put settings in place when the next
  // step starts.
  if (!isApplied) onUpdateFailed();
  onInitComplete();
}

Task<bool> FirebaseRemote::Run() {
  if (updateRealtime) {
    // Removed first so that a second run does not register the handler twice.
    Config().onConfigUpdate.Remove(this);
    Config().onConfigUpdate.Add(this, &FirebaseRemote::ConfigUpdateListenerEventHandler);
  }
  const auto fetch = Config().Fetch();
  const double deadline = Time::Now(Clock::Real) + remoteTimeout;
  // The limit ends the wait, not the fetch: with 5 seconds, a fetch done after 3 goes on at 3, and
  // a slower one is left behind at 5.
  co_await Until([&] { return fetch.Done() || Time::Now(Clock::Real) >= deadline; });

  if (fetch.Done()) {
    if (!fetch.Succeeded()) Log::Info("The remote configuration could not be fetched: {}", fetch.Error());
    // Also after a failure: the values that are active on this device, or the defaults, are applied.
    const bool isActivated = Config().Activate();
    Log::Error("Success: ...... Firebase Remote With: {} {}", TrueOrFalse(isActivated), LastFetchText());
  } else if (HasFetched()) {
    Log::Error("Success: ...... Firebase Remote With: {}", LastFetchText());
  } else {
    Log::Error("Success: ...... Firebase Remote With Timed out.");
    co_return false;
  }
  co_return true;
}

void FirebaseRemote::ConfigUpdateListenerEventHandler(const std::string& error) {
  if (!error.empty()) return Log::Error("Error occurred while listening: {0}", error);
  // A listening error above changes nothing, whereas a failed fetch puts the ad rules back to the
  // packaged ones.
  if (!HasFetched()) {
    Database::Ins()->remoteAdConfig = PackagedAdRules();
    return Log::Error("Firebase Remote Update Config Failed");
  }
  // Fetched values count only once activated, so this has to come before AllValues.
  Config().Activate();
  Log::Error("Firebase Remote Update Config Success");
  // The applier logs a malformed value and stops there; in mid-game the keys after it had better keep their values.
  onUpdateSuccess(Config().AllValues());
}

}  // namespace game
