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

/// The shell of a run without a window. It leaves the desktop alone and keeps a line for each request, such as
/// "open https://example.org", "copy text", "vibrate Success" and "notify title: text".
class HeadlessShell final : public Shell {
 public:
  void OpenUrl(const std::string& url) override { requests.push_back("open " + url); }
  void SetClipboard(const std::string& text) override { requests.push_back("copy " + text); }
  void Vibrate(HapticPreset preset) override { requests.push_back("vibrate " + std::string(engine::EnumName(preset))); }
  void PostNotification(const std::string& title, const std::string& text, const std::string&) override {
    requests.push_back("notify " + title + ": " + text);
  }

  std::vector<std::string> requests;
};

}  // namespace platform
