#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_name.h"

namespace platform {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// What the game asks of the system around its window. Owned by Services; a port writes its own.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void Vibrate(HapticPreset preset) = 0;
  virtual void PostNotification(const std::string& title, const std::string& text, const std::string& iconFile) = 0;
};

/// The browser, the clipboard, a game pad's rumble and the desktop's notification service.
std::unique_ptr<Shell> MakeDesktopShell();

/// The shell of a run without a window. It leaves the desktop alone and keeps a line for each of the latest requests,
/// such as "open https://example.org", "copy text", "vibrate Success" and "notify title: text", the oldest first. It
/// keeps no more than `kKeptRequests`, so that hours of play do not pile up every vibration of every meal.
class HeadlessShell final : public Shell {
 public:
  static constexpr std::size_t kKeptRequests = 64;

  void OpenUrl(const std::string& url) override { Keep("open " + url); }
  void SetClipboard(const std::string& text) override { Keep("copy " + text); }
  void Vibrate(HapticPreset preset) override { Keep("vibrate " + std::string(engine::EnumName(preset))); }
  void PostNotification(const std::string& title, const std::string& text, const std::string&) override {
    Keep("notify " + title + ": " + text);
  }

  std::vector<std::string> requests;

 private:
  void Keep(std::string request) {
    if (requests.size() >= kKeptRequests) requests.erase(requests.begin());
    requests.push_back(std::move(request));
  }
};

}  // namespace platform
