#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "platform/operation.h"
#include "platform/services/config_value.h"
#include "platform/settings.h"

namespace platform {

class HttpClient;

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Error };  // Invalid: the last fetch did not fail

/// One JSON object from the configured web address. Fetched values wait until they are activated; the active ones and
/// the outcome of the last fetch are kept across runs. With no address, a fetch fails at once. Owned by Services.
class RemoteConfig {
 public:
  RemoteConfig(const Settings::RemoteConfig& settings, HttpClient& http, std::filesystem::path stateFile);

  /// What AllValues gives for the keys that the server does not name.
  void SetDefaults(ConfigValues values) { defaults = std::move(values); }
  /// Always asks the server.
  Operation<> Fetch();
  /// True when fetched values were waiting.
  bool Activate();
  ConfigValues AllValues() const;

  /// Of the last fetch that ended, in this run or an earlier one; Pending when none has.
  FetchStatus LastFetchStatus() const { return status; }
  FetchFailureReason LastFetchFailureReason() const;

  /// While this has listeners the server is polled. It is raised with an empty text when changed values have been
  /// fetched and wait for Activate, and with the error when a poll fails.
  engine::Event<const std::string&> onConfigUpdate;

  void Update(float realSeconds);

 private:
  void Poll();
  void Restore();
  void Store() const;

  const Settings::RemoteConfig& settings;
  HttpClient& http;
  std::filesystem::path stateFile;
  ConfigValues defaults;
  ConfigValues active;
  std::optional<ConfigValues> fetched;
  FetchStatus status = FetchStatus::Pending;
  float secondsSincePoll = 0;
  bool isPolling = false;
};

}  // namespace platform
