#pragma once

#include <string>
#include <string_view>

#include "data/config/sound_config.h"
#include "foundation/singleton_mono.h"
#include "foundation/sound/sound_define.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays the music, the effects and one looping sound, by their names in the catalogue; a name that it lacks is
/// ignored. It brings its own sources and mixer. The first scene holds it, and it lasts for the whole run.
class SoundController : public SingletonMono<SoundController> {
 public:
  static constexpr std::string_view musicMixerKey = "Music";
  static constexpr std::string_view soundMixerKey = "Sound";

  Ref<engine::AudioMixer> mixer;
  Ref<engine::AudioSource> music;
  Ref<engine::AudioSource> sound;
  Ref<engine::AudioSource> soundLoop;
  SoundConfig soundConfig;

  /// The player's switches. What is switched off goes on playing, unheard.
  void Music(bool isOn);
  void Sound(bool isOn);

  /// The current track is not restarted.
  void PlayMusic(SoundDefine define);
  void PlayMusic(const std::string& name);
  /// Plays the current track from its beginning.
  void ResumeCurrentMusic();

  void PlaySound(SoundDefine define);
  void PlaySound(const std::string& name);
  void PlaySound(const engine::AudioClip& clip);

  /// Replaces the loop that was playing.
  void PlaySoundLoop(SoundDefine define);
  void StopSoundLoop();

 private:
  void OnCreate() override;
  void OnStart() override;

  const engine::AudioClip& FindSound(SoundDefine define);

  std::string curMusic;
  std::string soundName;  // of the last one looked up
};

}  // namespace game
