#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

/// Every key, password, address and switch of a build: `assets/settings.json`, with the file given by `--settings`
/// laid over it. docs/settings.md describes each entry. Secrets in here are never logged.
struct Settings {
  /// Throws std::runtime_error naming the file and the key when one is unknown, mistyped or out of range.
  static Settings Load(const std::filesystem::path& packaged, const std::filesystem::path& overlay = {});

  std::string profile;  // "DEV" or "PRODUCTION"
  std::string applicationId;
  std::vector<std::string> testers;  // device identifiers

  struct Save {
    std::string password;
  } save;

  struct Images {
    std::string passPhrase;
    std::array<std::uint8_t, 16> iv{};
  } images;

  /// How long the splash screen waits for answers that may never come.
  struct Startup {
    float appOpenWaitSeconds = 0;
    float levelListWaitSeconds = 0;
  } startup;

  /// Bounds on every request.
  struct Network {
    float timeoutSeconds = 0;
    std::size_t maxBytes = 0;
  } network;

  struct RemoteConfig {
    std::string url;
    float pollSeconds = 0;
  } remoteConfig;

  struct Storage {
    std::string bucket;                          // the game's own bucket
    std::map<std::string, std::string> servers;  // bucket address -> the web address that serves it
  } storage;

  struct Analytics {
    std::size_t maxBytes = 0;
    std::string attributionToken;
  } analytics;

  struct Ads {
    /// Whether `failing` names this action: "start", "consent", "load", "show", "load:UNIT" or "show:UNIT".
    bool Fails(const std::string& action, const std::string& unit = {}) const;

    float cardSeconds = 0;
    bool consentRequired = false;
    std::vector<std::string> failing;
    struct Units {
      std::string banner, interstitial, reward, openApp;
      std::vector<std::string> openAppWaterfall;
    } units;
  } ads;

  struct Notifications {
    bool allowed = false;
  } notifications;

  /// Opening an empty address does nothing.
  struct Links {
    std::string terms, privacy, storePage, storeApp, review, appSettings, notificationSettings;
  } links;
};

}  // namespace platform
