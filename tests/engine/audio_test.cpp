/*
 * Checks what sources and the mixer ask of the audio device, and what they report when there is
 * none. Requests go through AudioOutput::Current(), which is shared by the whole process, so each
 * test installs the output it needs. Most tests use SDL's dummy driver and read the result back
 * from SDL_mixer. The opening test uses an output that writes its calls down, to show what is
 * passed on when a slow device is ready.
 */
#include <SDL_mixer.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_opening.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  // The order matters: the restart replaces the run the objects belong to, and SDL reads the
  // variable when it opens audio, so it must be set before OpenAudioDevice.
  void Open(const char* driver) {
    Restart();
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioOutput::Install(OpenAudioDevice());
    Object& holder = Object::Create("Audio");
    mixer = holder.Add<AudioMixer>();
    music = holder.Add<AudioSource>(AudioGroup::Music);
    sound = holder.Add<AudioSource>(AudioGroup::Sound);
    music->clip = AudioClip("sound/music/lobby.ogg");
    effect = AudioClip("sound/effects/mermaid_appear.ogg");  // outlasts any test
  }

  Ref<AudioMixer> mixer;
  Ref<AudioSource> music;
  Ref<AudioSource> sound;
  AudioClip effect;
};

TEST_F(AudioTest, ASourceBehavesTheSameWithAndWithoutADevice) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    Open(driver);
    sound->clip = AudioClip("sound/no-such-file.ogg");
    sound->Play();
    // A one-shot does not make the source count as playing, and neither does a clip whose file is
    // missing.
    sound->PlayOneShot(effect);
    EXPECT_FALSE(sound->IsPlaying());

    music->Play();
    // Music is still on after 100 seconds because it loops.
    RunSeconds(100);
    EXPECT_TRUE(music->IsPlaying());
    music->GetObject().SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
  }
}

/// A device that writes down what it is asked to do.
class Recorder final : public AudioOutput {
 public:
  explicit Recorder(std::vector<std::string>& lines) : lines(lines) {}

  void PlayOnce(const AudioClip& clip) override { lines.push_back("once " + clip.Path()); }
  void StartLoop(AudioGroup group, const AudioClip& clip) override {
    lines.push_back(fmt::format("loop {} {}", static_cast<int>(group), clip.Path()));
  }
  void StopLoop(AudioGroup group) override { lines.push_back(fmt::format("stop {}", static_cast<int>(group))); }
  void SetGain(AudioGroup group, float gain) override {
    lines.push_back(fmt::format("gain {} {}", static_cast<int>(group), gain));
  }
  void SetPaused(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& lines;
};

TEST_F(AudioTest, WhatIsAskedWhileTheDeviceOpensReachesItOnceItIsOpen) {
  Restart();
  std::vector<std::string> heard;
  std::promise<void> release;
  // Blocks until the test releases it, which stands for a slow device. The future is shared
  // because a plain one would make the lambda impossible to copy.
  AudioOpening opening([&heard, isReleased = release.get_future().share()]() -> std::unique_ptr<AudioOutput> {
    isReleased.wait();
    return std::make_unique<Recorder>(heard);
  });
  const AudioClip lobby("sound/music/lobby.ogg");
  const AudioClip chirp("sound/effects/mermaid_appear.ogg");
  AudioOutput& waiting = AudioOutput::Current();
  waiting.SetGain(AudioGroup::Music, 0.5f);
  waiting.StartLoop(AudioGroup::Sound, lobby);
  waiting.StopLoop(AudioGroup::Sound);
  waiting.StartLoop(AudioGroup::Music, lobby);
  waiting.PlayOnce(chirp);  // over before anyone could hear it
  waiting.SetPaused(true);
  // Has to return at once while the device is still opening, leaving the waiting output in place.
  opening.InstallWhenOpen();
  EXPECT_EQ(&AudioOutput::Current(), &waiting);

  release.set_value();
  while (&AudioOutput::Current() == &waiting) opening.InstallWhenOpen();
  // The state at the end is passed on, not the list of calls: the loop that was stopped again and
  // the one-shot are gone. The pause comes before the loop, so the music does not start to sound
  // on a paused device.
  EXPECT_EQ(heard, (std::vector<std::string>{"gain 0 0.5", "pause", "loop 0 " + lobby.Path()}));
  AudioOutput::Current().PlayOnce(chirp);
  EXPECT_EQ(heard.back(), "once " + chirp.Path());
  AudioOutput::Install(std::make_unique<AudioOutput>());  // before `heard` goes
}

TEST_F(AudioTest, EffectsOverlapButDoNotPileUpInOneMoment) {
  Open("dummy");
  // Ten requests in one moment share one channel; a tenth of a second later the same effect gets a
  // second one.
  for (int i = 0; i < 10; ++i) sound->PlayOneShot(effect);
  EXPECT_EQ(Mix_Playing(-1), 1);
  RunSeconds(0.1f);
  sound->PlayOneShot(effect);
  EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(AudioTest, EachGroupHasItsOwnVolume) {
  Open("dummy");
  // Volumes are in decibels: -6 gives a factor of about 0.501, half of SDL's maximum, and -80
  // gives 0.0001, which becomes 0 as a whole number. The -1 passed as volume below asks without
  // changing anything.
  mixer->SetVolume("Music", -80);
  mixer->SetVolume("Sound", -6);
  music->Play();
  sound->PlayOneShot(effect);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME / 2);
  EXPECT_THROW(mixer->SetVolume("Speech", 0), std::invalid_argument);
}

TEST_F(AudioTest, NothingIsHeardInTheBackground) {
  Open("dummy");
  sound->PlayOneShot(effect);
  app->SetFocus(false);
  music->Play();
  sound->PlayOneShot(AudioClip("sound/effects/applause.ogg"));
  EXPECT_TRUE(Mix_PausedMusic());
  // SDL counts paused channels as playing, so equal numbers mean that none can be heard.
  EXPECT_EQ(Mix_Playing(-1), Mix_Paused(-1));

  app->SetFocus(true);
  // Music asked for in the background is held and heard on return. Both checks are needed, as SDL
  // also calls paused music playing.
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 0);
}

}  // namespace
}  // namespace engine
