#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// Each group has a volume of its own, and can hold one loop.
enum class AudioGroup { Music, Sound };

/// Where sound goes. This base is silence, which is what a run has until it installs another output. Nothing is ever
/// read back from it, so the game behaves the same with and without a device. The application owns it; the game uses
/// AudioSource and AudioMixer instead.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  static AudioOutput& Current();
  /// Lasts until the application goes. Install it before anything plays.
  static void Install(std::unique_ptr<AudioOutput> output);

  /// Plays in the Sound group, over whatever else is playing.
  virtual void PlayOnce(const AudioClip& /*clip*/) {}
  /// Replaces the group's loop.
  virtual void StartLoop(AudioGroup /*group*/, const AudioClip& /*clip*/) {}
  virtual void StopLoop(AudioGroup /*group*/) {}
  /// From 0 (silent) to 1 (as recorded).
  virtual void SetGain(AudioGroup /*group*/, float /*gain*/) {}
  virtual void SetPaused(bool /*paused*/) {}
};

/// The system's sound device; silence when it has none.
std::unique_ptr<AudioOutput> OpenAudioDevice();

}  // namespace engine
