#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace engine {

/// Loops its clip in one of the mixer's groups, or plays effects that overlap. It runs on real time, so a paused game
/// is still heard. A group holds one loop: give it one looping source.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioGroup group) : group(group) {}

  AudioClip clip;

  /// Loops `clip` from its beginning, until Stop or until the source is switched off. An empty clip does nothing.
  void Play();
  void Stop();
  /// Whether it loops, heard or not.
  bool IsPlaying() const { return playing; }

  /// Plays `effect` to its end in the Sound group, leaving the loop alone.
  void PlayOneShot(const AudioClip& effect);

 private:
  void OnDisable() override { Stop(); }

  AudioGroup group;
  bool playing = false;
};

}  // namespace engine
