#pragma once

#include <memory>
#include <string>

#include "platform/operation.h"

namespace platform {

class AdMediation;
class Analytics;
class AppOpenNetwork;
class Attribution;
class Consent;
class Device;
class FileStorage;
class GamingServices;
class KeyValueFile;
class Notifications;
class RemoteConfig;
class Review;
class Shell;
struct Options;
struct Settings;

/// The device and every outside service, for one run. The game, playtest and each test make one before the first scene
/// and keep it until the last is gone; everyone else reaches it through Get, and includes the header of the service
/// they use:
///
///     platform::Services::Get().device.SetClipboard(text);
class Services {
  struct Parts;
  std::unique_ptr<Parts> parts;

 public:
  /// Throws std::runtime_error with a message for the player when the data folder cannot be had.
  Services(const Options& options, Settings settings);
  /// The same with the packaged settings under `options.settingsFile`, whose mistakes it throws too.
  explicit Services(const Options& options);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  /// Throws std::logic_error when none lives.
  static Services& Get();

  /// Delivers the servers' answers and posts the notifications that are due. Call it before each frame, and now and
  /// then while the game sleeps in the background.
  void Update(float realSeconds);

  /// Whether this machine has what remote configuration and file storage need.
  Operation<> CheckDependencies() const;

  /// The encrypted file of that name in the data folder, under the settings' password; opened on first use.
  KeyValueFile& SaveFile(const std::string& name);

  const Settings& settings;      // settings.h
  Shell& shell;                  // device/shell.h
  Device& device;                // device/device.h
  Analytics& analytics;          // services/analytics.h
  Attribution& attribution;      // services/attribution.h
  RemoteConfig& remoteConfig;    // services/remote_config.h
  FileStorage& storage;          // services/file_storage.h
  Notifications& notifications;  // services/notifications.h
  GamingServices& gaming;        // services/gaming_services.h
  Review& review;                // services/review.h
  Consent& consent;              // ads/consent.h
  AppOpenNetwork& appOpenAds;    // ads/app_open_network.h
  AdMediation& mediation;        // ads/ad_mediation.h
};

}  // namespace platform
