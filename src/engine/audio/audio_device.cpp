#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <span>
#include <string>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 24;
constexpr int kLoopChannel = 0;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kMusicFadeInMilliseconds = 300;
// Copies of an effect that start closer together than this are heard as one harsh copy, so only the first is played.
constexpr double kShortestRepeatSeconds = 0.045;
constexpr float kLimiterKnee = 0.7f;

/// Rounds off the peaks of a crowded moment, which would otherwise clip. Runs on the audio thread.
void Limit(void* /*context*/, Uint8* stream, int byteCount) {
  constexpr float kRoom = 1.f - kLimiterKnee;
  for (float& sample : std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(byteCount) / sizeof(float))) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess > 0.f) sample = std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

/// An open SDL_mixer device. Music is streamed from its file; an effect is decoded when it is first played, and kept.
class AudioDevice final : public AudioOutput {
 public:
  AudioDevice() {
    Mix_AllocateChannels(kChannelCount);
    Mix_ReserveChannels(kLoopChannel + 1);
    Mix_SetPostMix(Limit, nullptr);
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  ~AudioDevice() override {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayOnce(const AudioClip& clip) override {
    if (paused) return;
    Effect& effect = Load(clip);
    const double now = Time::Now(Clock::Real);
    if (!effect.chunk || now < effect.nextStart) return;
    effect.nextStart = now + kShortestRepeatSeconds;
    Mix_PlayChannel(kAnyChannel, effect.chunk.get(), 0);  // dropped when every channel is busy
  }

  void StartLoop(AudioGroup group, const AudioClip& clip) override {
    StopLoop(group);
    if (group == AudioGroup::Music) {
      music.reset(Mix_LoadMUS(Assets::PathOf(clip.Path()).c_str()));
      if (!music) return ReportUnreadable(clip);
      Mix_FadeInMusic(music.get(), kForever, kMusicFadeInMilliseconds);
    } else if (const auto& chunk = Load(clip).chunk) {
      Mix_PlayChannel(kLoopChannel, chunk.get(), kForever);
    }
    if (paused) SetPaused(true);
  }

  void StopLoop(AudioGroup group) override {
    if (group == AudioGroup::Music) {
      music.reset();
    } else {
      Mix_HaltChannel(kLoopChannel);
    }
  }

  void SetGain(AudioGroup group, float gain) override {
    const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    if (group == AudioGroup::Music) {
      Mix_VolumeMusic(volume);
    } else {
      Mix_Volume(kAllChannels, volume);
    }
  }

  void SetPaused(bool value) override {
    paused = value;
    if (paused) {
      Mix_Pause(kAllChannels);
      Mix_PauseMusic();
    } else {
      Mix_Resume(kAllChannels);
      Mix_ResumeMusic();
    }
  }

 private:
  struct Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};  // null when unreadable
    double nextStart = 0;                                                                // real time
  };

  static void ReportUnreadable(const AudioClip& clip) { Fault("{}: {}", clip.Path(), Mix_GetError()); }

  Effect& Load(const AudioClip& clip) {
    const auto [entry, isNew] = effects.try_emplace(clip.Path());
    Effect& effect = entry->second;
    if (isNew) {
      effect.chunk.reset(Mix_LoadWAV(Assets::PathOf(clip.Path()).c_str()));
      if (!effect.chunk) ReportUnreadable(clip);
    }
    return effect;
  }

  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  std::map<std::string, Effect> effects;
  bool paused = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed: SDL converts after the limiter, which needs floats.
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
    return std::make_unique<AudioDevice>();
  }
  Log::Info("No sound device: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<AudioOutput>();
}

}  // namespace engine
