#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"

namespace engine {

/// The volumes of the audio groups, in decibels, each under its group's name ("Music", "Sound"). It also holds all
/// sound while the game is in the background. Keep one, on an object that outlives the scenes.
class AudioMixer : public Component {
 public:
  static constexpr float kFullDecibels = 0.f;
  static constexpr float kSilentDecibels = -80.f;

  /// Both throw for a name that is no group's.
  float Volume(std::string_view groupName) const;
  void SetVolume(std::string_view groupName, float decibels);

 private:
  void OnPause(bool isPaused) override;

  std::array<float, 2> volumes{kFullDecibels, kFullDecibels};  // by AudioGroup
};

}  // namespace engine
