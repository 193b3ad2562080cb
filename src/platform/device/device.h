#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/device/shell.h"

namespace platform {

struct Settings;

struct MemoryInfo {
  std::int64_t totalBytes = 0;
  std::int64_t availableBytes = 0;
};

/// The machine that the game runs on. Owned by Services.
class Device {
 public:
  Device(const Settings& settings, std::filesystem::path dataFolder, Shell& shell);

  const std::filesystem::path& DataFolder() const { return dataFolder; }
  /// 32 hexadecimal digits, drawn at random on the first start and kept in the data folder.
  const std::string& UniqueIdentifier() const { return identifier; }
  std::string Version() const;
  const std::string& ApplicationIdentifier() const;
  /// The user's language as a lower-case code such as "de"; "en" when the system names none.
  std::string SystemLanguage() const;
  /// True unless a server on another machine is configured and no network is connected.
  bool IsNetworkReachable() const;
  MemoryInfo Memory() const;

  void SetClipboard(const std::string& text) { shell.SetClipboard(text); }
  /// An empty address does nothing.
  void OpenUrl(const std::string& url);
  void OpenAppSettings();
  void OpenNotificationSettings();
  /// Rumbles a game pad, when there is one.
  void Vibrate(HapticPreset preset) { shell.Vibrate(preset); }

 private:
  const Settings& settings;
  std::filesystem::path dataFolder;
  Shell& shell;
  std::string identifier;
  bool needsNetwork;
};

}  // namespace platform
