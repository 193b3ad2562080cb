/*
 * Carries the game's requests to the desktop through SDL, and notifications through D-Bus on
 * threads of their own. A failure to open an address or to copy text is logged; a missing rumble
 * device is passed over in silence. Haptics are started by the first vibration, and the destructor
 * undoes only what that call set up.
 */
#include "platform/device/shell.h"

#include <SDL.h>

#include <array>
#include <future>

#include "engine/core/log.h"
#include "platform/device/desktop_notification.h"

namespace platform {
namespace {

struct Rumble {
  float strength;  // 0..1
  Uint32 milliseconds;
};

// Indexed by the value of HapticPreset, so the two must keep the same order and length; at()
// throws for a preset past the end.
constexpr std::array<Rumble, 7> kRumbles{{
    {0.2f, 30},   // Selection
    {0.5f, 150},  // Success
    {0.7f, 200},  // Warning
    {0.9f, 350},  // Failure
    {0.3f, 40},   // LightImpact
    {0.6f, 80},   // MediumImpact
    {1.f, 160},   // HeavyImpact
}};

const Rumble& RumbleOf(HapticPreset preset) { return kRumbles.at(static_cast<std::size_t>(preset)); }

class DesktopShell final : public Shell {
 public:
  ~DesktopShell() override {
    // The window's owner may have shut all of SDL down already.
    if (!lookedForHaptics || SDL_WasInit(SDL_INIT_HAPTIC) == 0) return;
    if (haptic != nullptr) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Error("Cannot open {}: {}", url, SDL_GetError());
  }

  void SetClipboard(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Error("Cannot copy: {}", SDL_GetError());
  }

  void Vibrate(HapticPreset preset) override {
    // The exchange makes this a single attempt: after a failure, later calls find haptic null and
    // do nothing.
    if (!std::exchange(lookedForHaptics, true) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      haptic = SDL_HapticOpen(0);
      if (haptic != nullptr) SDL_HapticRumbleInit(haptic);
    }
    if (haptic != nullptr) SDL_HapticRumblePlay(haptic, RumbleOf(preset).strength, RumbleOf(preset).milliseconds);
  }

  void PostNotification(const std::string& title, const std::string& text, const std::string& iconFile) override {
    // A future from std::async waits in its destructor, so only finished posts are dropped here;
    // dropping a running one would hold up the caller until the service replies or the call times
    // out.
    std::erase_if(posts,
                  [](auto& post) { return post.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    posts.push_back(std::async(std::launch::async, PostDesktopNotification, title, text, iconFile));
  }

 private:
  bool lookedForHaptics = false;
  SDL_Haptic* haptic = nullptr;
  // Posts still under way are waited for when the shell is destroyed.
  std::vector<std::future<void>> posts;
};

}  // namespace

std::unique_ptr<Shell> MakeDesktopShell() { return std::make_unique<DesktopShell>(); }

}  // namespace platform
