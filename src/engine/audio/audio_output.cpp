/*
 * Holds the one current output, and puts a silent one in place when it is asked for before any was
 * installed.
 */
#include "engine/audio/audio_output.h"

#include <utility>

#include "engine/core/static.h"

namespace engine {
namespace {

Static<std::unique_ptr<AudioOutput>> installed;

}  // namespace

AudioOutput& AudioOutput::Current() {
  if (!*installed) Install(std::make_unique<AudioOutput>());
  return **installed;
}

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) { installed = std::move(output); }

}  // namespace engine
