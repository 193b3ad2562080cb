// Decodes every packaged sound as the game does, and measures it.

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <span>

#include "data/config/sound_config.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "foundation/sound/sound_define.h"
#include "support/engine_test.h"

namespace game {
namespace {

// The samples of the two channels alternate, so sizes and offsets below count both: one frame is
// two samples, and a second is 88200.
constexpr std::size_t kChannels = 2;
constexpr std::size_t kSecond = 44100 * kChannels;  // in samples

using Samples = std::span<const float>;

// Measures against a full scale of 1, so 0.1 gives -20. The lower bound keeps silence away from
// the logarithm of zero and makes it -180.
float Decibels(double amplitude) { return static_cast<float>(20 * std::log10(std::max(std::abs(amplitude), 1e-9))); }

float Peak(Samples samples) {
  return Decibels(std::ranges::max(samples, {}, [](float x) { return std::abs(x); }));
}

// The root mean square, summed in double so that long tracks do not lose precision. It needs at
// least one sample.
float Level(Samples samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

// The mean of the samples, which shows a waveform that is not centred on zero. Decibels drops its
// sign.
float Offset(Samples samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample;
  return Decibels(sum / static_cast<double>(samples.size()));
}

class SoundFilesTest : public EngineTest {
 protected:
  SoundFilesTest() {
    // Has to be set before the device is opened on the next line, so that the tests run without
    // sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioOutput::Install(engine::OpenAudioDevice());
  }

  /// Checks what holds for every sound from `first` to `last`, and hands each to `check`.
  template <class Check>
  static void Measure(const SoundConfig::Clips& clips, SoundDefine first, SoundDefine last, Check check) {
    // Two sounds with exactly the same level are taken to be the same recording.
    std::set<float> levels;
    // Walks the numeric values, so the clips between the two ends must follow one another in the
    // enum without gaps.
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
      const std::string name(ToString(static_cast<SoundDefine>(value)));
      SCOPED_TRACE(name);
      ASSERT_TRUE(clips.contains(name) && clips.at(name));
      // SDL_mixer converts the file to the format of the opened device, so reading the buffer as
      // floats depends on that device using them. The samples are a view into the chunk and last
      // as long as it does.
      const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
          Mix_LoadWAV(engine::Assets::PathOf(clips.at(name).Path()).c_str()), Mix_FreeChunk);
      ASSERT_TRUE(chunk) << Mix_GetError();
      const Samples samples(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));

      EXPECT_GT(Level(samples), -35) << "too quiet";
      EXPECT_LT(Peak(samples), -5) << "no room for overlaps";
      EXPECT_LT(Offset(samples), -60);
      EXPECT_TRUE(levels.insert(Level(samples)).second) << "the same as another sound";
      check(samples);
    }
  }

  SoundConfig config = SoundConfig::Load();
};

TEST_F(SoundFilesTest, EveryEffectIsShortAndStartsAndEndsWithoutAClick) {
  Measure(config.DicSound(), SoundDefine::sfxClick, SoundDefine::sfxTimeBonus, [](Samples samples) {
    EXPECT_LT(samples.size(), 4 * kSecond);
    // The first frame and the last must be below -60 dB, a thousandth of full scale, in both
    // channels.
    EXPECT_LT(Peak(samples.first(kChannels)), -60);
    EXPECT_LT(Peak(samples.last(kChannels)), -60);
  });
}

TEST_F(SoundFilesTest, EveryTrackIsALongQuietLoopThatCloses) {
  Measure(config.DicMusic(), SoundDefine::BG1, SoundDefine::BGM_Map7, [](Samples samples) {
    // Stops here for a short track, since the slices below need enough samples.
    ASSERT_GE(samples.size(), 40 * kSecond);
    EXPECT_LT(Level(samples), -24);
    // A fiftieth of a second is 1764 samples, or 20 ms.
    EXPECT_GT(Level(samples.first(kSecond / 50)), -50) << "a gap after the seam";
    EXPECT_GT(Level(samples.last(kSecond / 50)), -50) << "a gap before the seam";
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
      const Samples end = samples.last(2 * kChannels);
      // Extends the line through the last two frames by one step and compares it with the track's
      // first frame. If a channel ends on 0.10 and 0.12, the loop should go on near 0.14, and -40
      // dB allows a difference of 0.01.
      const float continued = 2 * end[kChannels + channel] - end[channel];
      EXPECT_LT(Decibels(samples[channel] - continued), -40) << "a step at the seam";
    }
  });
}

}  // namespace
}  // namespace game
