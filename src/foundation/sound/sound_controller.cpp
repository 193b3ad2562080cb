/*
 * Plays catalogue clips through three sources: one for music, one for one-shot effects and one for
 * the loop. OnCreate makes the sources and loads the catalogue, and OnStart then applies the saved
 * switches as mixer volumes. Lookups by name go through Find, and those by SoundDefine for effects
 * through FindSound first.
 */
#include "foundation/sound/sound_controller.h"

#include <algorithm>

#include "data/save/user_save_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace game {
namespace {

using engine::AudioClip, engine::AudioGroup, engine::AudioMixer, engine::AudioSource;

/// The clip as the configuration holds it, so that playing one copies nothing.
const AudioClip& Find(const SoundConfig::Clips& clips, const std::string& name) {
  // Static, since the function returns a reference and a missing name needs a clip that outlives
  // the call. Callers recognise it by its being empty.
  static const AudioClip none;
  const auto entry = clips.find(name);
  return entry == clips.end() ? none : entry->second;
}

float VolumeOf(bool isOn) { return isOn ? AudioMixer::kFullDecibels : AudioMixer::kSilentDecibels; }

}  // namespace

void SoundController::OnCreate() {
  SingletonMono::OnCreate();
  mixer = GetObject().Add<AudioMixer>();
  music = GetObject().Add<AudioSource>(AudioGroup::Music);
  sound = GetObject().Add<AudioSource>(AudioGroup::Sound);
  soundLoop = GetObject().Add<AudioSource>(AudioGroup::Sound);
  soundConfig = SoundConfig::Load();
}

void SoundController::OnStart() {
  SingletonMono::OnStart();
  Music(UserSaveData::Ins()->isMusicOn);
  Sound(UserSaveData::Ins()->isSoundOn);
}

void SoundController::Music(bool isOn) { mixer->SetVolume(musicMixerKey, VolumeOf(isOn)); }
void SoundController::Sound(bool isOn) { mixer->SetVolume(soundMixerKey, VolumeOf(isOn)); }

void SoundController::PlayMusic(SoundDefine define) { PlayMusic(std::string(ToString(define))); }

void SoundController::PlayMusic(const std::string& name) {
  if (name == curMusic) return;
  const AudioClip clip = Find(soundConfig.DicMusic(), name);
  // Leaves before anything changes, so an unknown name keeps the current track playing and
  // remembered.
  if (!clip) return;
  curMusic = name;
  music->clip = clip;
  music->Play();
}

// Goes straight to the source, because PlayMusic would return early for the current track.
void SoundController::ResumeCurrentMusic() { music->Play(); }

void SoundController::PlaySound(SoundDefine define) { PlaySound(FindSound(define)); }
void SoundController::PlaySound(const std::string& name) { PlaySound(Find(soundConfig.DicSound(), name)); }
void SoundController::PlaySound(const AudioClip& clip) { sound->PlayOneShot(clip); }

void SoundController::PlaySoundLoop(SoundDefine define) {
  const AudioClip& clip = FindSound(define);
  // A missing clip leaves the previous loop running.
  if (!clip) return;
  soundLoop->clip = clip;
  soundLoop->Play();
}

void SoundController::StopSoundLoop() { soundLoop->Stop(); }

const AudioClip& SoundController::FindSound(SoundDefine define) {
  // The same buffer each time: a sting plays a sound, and stings come all the time.
  std::string& name = soundName;
  name.assign(ToString(define));
  // The catalogue may spell a key with spaces: sfxEat_Chomp is tried as it stands, then as "sfxEat
  // Chomp". PlayMusic and the PlaySound that takes a name make no such second try.
  if (!soundConfig.DicSound().contains(name)) std::ranges::replace(name, '_', ' ');
  return Find(soundConfig.DicSound(), name);
}

}  // namespace game
