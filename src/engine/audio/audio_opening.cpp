/*
 * Lets the game run on a recording output while another thread opens the real device. The
 * constructor starts that thread and installs the recorder; InstallWhenOpen polls without
 * blocking, and the destructor waits if no poll has succeeded. Either way Install replays the
 * recorded state into the device before making it current.
 */
#include "engine/audio/audio_opening.h"

#include <SDL_thread.h>

#include <array>
#include <chrono>
#include <optional>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr std::size_t kGroupCount = 2;

/// Silence that remembers what the device is to play once it is open.
class WaitingOutput final : public AudioOutput {
 public:
  // Only the group's latest clip is kept, and it starts from its beginning at the handover.
  void StartLoop(AudioGroup group, const AudioClip& clip) override { loops[Index(group)] = clip; }
  void StopLoop(AudioGroup group) override { loops[Index(group)].reset(); }
  void SetGain(AudioGroup group, float gain) override { gains[Index(group)] = gain; }
  void SetPaused(bool value) override { paused = value; }

  void HandOver(AudioOutput& device) const {
    // Gains and pause go first, so that no loop is heard at the wrong volume or during a pause. A
    // gain that was never set leaves the device's own.
    for (std::size_t i = 0; i < kGroupCount; ++i) {
      if (gains[i]) device.SetGain(static_cast<AudioGroup>(i), *gains[i]);
    }
    if (paused) device.SetPaused(true);
    for (std::size_t i = 0; i < kGroupCount; ++i) {
      if (loops[i]) device.StartLoop(static_cast<AudioGroup>(i), *loops[i]);
    }
  }

 private:
  static std::size_t Index(AudioGroup group) { return static_cast<std::size_t>(group); }

  std::array<std::optional<AudioClip>, kGroupCount> loops;
  std::array<std::optional<float>, kGroupCount> gains;
  bool paused = false;
};

}  // namespace

AudioOpening::AudioOpening(Opener open)
    : opening(std::async(std::launch::async, [open = std::move(open)] {
        std::unique_ptr<AudioOutput> output = open();
        SDL_TLSCleanup();  // what SDL keeps for this thread, its last error above all, which it frees only for its own
        return output;
      })) {
  AudioOutput::Install(std::make_unique<WaitingOutput>());
}

AudioOpening::~AudioOpening() {
  // The future is no longer valid once its result is taken, so the device is installed only once.
  if (opening.valid()) Install();
}

void AudioOpening::InstallWhenOpen() {
  if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Install();
}

void AudioOpening::Install() {
  std::unique_ptr<AudioOutput> device = opening.get();
  // If another output has been installed meanwhile, there is nothing recorded to hand over. This
  // must come before the next Install, which destroys the recorder.
  if (const auto* waiting = dynamic_cast<const WaitingOutput*>(&AudioOutput::Current())) waiting->HandOver(*device);
  AudioOutput::Install(std::move(device));
}

}  // namespace engine
