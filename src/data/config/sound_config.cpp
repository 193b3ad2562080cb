/*
 * Loads the sound catalogue and builds its lookup tables by name on demand.
 */
#include "data/config/sound_config.h"

#include "engine/assets/json.h"

namespace game {
namespace {

const SoundConfig::Clips& Filled(SoundConfig::Clips& clips, const std::vector<SoundConfigData>& entries) {
  // An empty table means not yet filled, so once it has entries, later changes to the list don't
  // reach it.
  if (clips.empty()) {
    for (const SoundConfigData& entry : entries) clips.try_emplace(entry.defineName, entry.clip);
  }
  return clips;
}

}  // namespace

SoundConfig SoundConfig::Load() { return engine::Json::Load("config/sound.json").As<SoundConfig>(); }

const SoundConfig::Clips& SoundConfig::DicSound() { return Filled(dicSounds, sounds); }
const SoundConfig::Clips& SoundConfig::DicMusic() { return Filled(dicMusics, musics); }

}  // namespace game
