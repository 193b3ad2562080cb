/*
 * Keeps each group's volume in decibels and passes it on to the current output as a linear gain.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/enum_name.h"

namespace engine {
namespace {

AudioGroup GroupNamed(std::string_view name) {
  if (const auto group = EnumFromName<AudioGroup>(name)) return *group;
  throw std::invalid_argument("No audio group is named " + std::string(name));
}

}  // namespace

float AudioMixer::Volume(std::string_view groupName) const {
  return volumes[static_cast<std::size_t>(GroupNamed(groupName))];
}

void AudioMixer::SetVolume(std::string_view groupName, float decibels) {
  const AudioGroup group = GroupNamed(groupName);
  // The clamped value is what Volume returns later: setting -100 reads back as -80.
  decibels = std::clamp(decibels, kSilentDecibels, kFullDecibels);
  volumes[static_cast<std::size_t>(group)] = decibels;
  // -20 dB becomes a gain of 0.1. The lowest volume would still give 0.0001, so it is made a true
  // 0.
  AudioOutput::Current().SetGain(group, decibels > kSilentDecibels ? std::pow(10.f, decibels / 20.f) : 0.f);
}

void AudioMixer::OnPause(bool isPaused) { AudioOutput::Current().SetPaused(isPaused); }

}  // namespace engine
