/*
 * Checks a path against the packaged assets when a clip is made, from JSON as well, without
 * reading the sound.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"

namespace engine {

AudioClip::AudioClip(std::string assetPath) {
  if (Assets::Exists(assetPath)) path = std::move(assetPath);
}

void FromJson(const Json& json, AudioClip& clip) { clip = AudioClip(json.As<std::string>()); }

}  // namespace engine
