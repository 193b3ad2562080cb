#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

/// Opens the system's sound device on a thread of its own, since that can take a tenth of a second that the first
/// frames would otherwise wait for. Until it is open, a stand-in keeps what the game asks of its loops, gains and
/// pause, and the device takes them over; effects asked for in the meantime go unheard. Make it before the first scene,
/// once the window has begun to open.
class AudioOpening {
 public:
  using Opener = std::function<std::unique_ptr<AudioOutput>()>;

  explicit AudioOpening(Opener open = OpenAudioDevice);
  AudioOpening(const AudioOpening&) = delete;
  AudioOpening& operator=(const AudioOpening&) = delete;
  /// Waits for the device, and installs it for what remains of the run.
  ~AudioOpening();

  /// Installs the device once it is open. Call it on the main thread, between frames.
  void InstallWhenOpen();

 private:
  void Install();

  std::future<std::unique_ptr<AudioOutput>> opening;
};

}  // namespace engine
