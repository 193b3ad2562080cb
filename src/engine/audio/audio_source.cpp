/*
 * Passes play requests to the current output, but only while the component is live and the clip is
 * not empty.
 */
#include "engine/audio/audio_source.h"

#include <utility>

namespace engine {

void AudioSource::Play() {
  if (!clip || !IsLive()) return;
  playing = true;
  AudioOutput::Current().StartLoop(group, clip);
}

void AudioSource::Stop() {
  // A source that is not playing leaves the group alone, since the loop there may be another
  // source's.
  if (std::exchange(playing, false)) AudioOutput::Current().StopLoop(group);
}

void AudioSource::PlayOneShot(const AudioClip& effect) {
  if (effect && IsLive()) AudioOutput::Current().PlayOnce(effect);
}

}  // namespace engine
