#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace game {

/// One entry of the sound catalogue.
struct SoundConfigData {
  std::string defineName;  // a member of SoundDefine
  engine::AudioClip clip;

  void Fields(auto& field) {
    field("defineName", defineName);
    field("clip", clip);
  }
};

/// The sound catalogue (assets/config/sound.json): the clips of the effects and of the music, by name. Where a list
/// gives a name twice, the first entry holds. Owned by the SoundController.
class SoundConfig {
 public:
  using Clips = std::unordered_map<std::string, engine::AudioClip>;

  std::vector<SoundConfigData> sounds;
  std::vector<SoundConfigData> musics;

  static SoundConfig Load();

  /// Each is filled from its list on first use.
  const Clips& DicSound();
  const Clips& DicMusic();

  void Fields(auto& field) {
    field("sounds", sounds);
    field("musics", musics);
  }

 private:
  Clips dicSounds;
  Clips dicMusics;
};

}  // namespace game
