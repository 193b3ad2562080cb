/*
 * Checks what the player would hear, by replacing the audio output with one that writes down each
 * request as a line of text. The controller, the triggers and the saved switches run as in the
 * game, and a test then compares the lines gathered since it last asked. Muting does not show in
 * those lines, because it acts on the mixer's volumes, which are read separately. Heard empties
 * the list, so each check covers just the steps since the one before.
 */
#include <filesystem>

#include "data/save/user_save_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/ui/toggle.h"
#include "foundation/sound/music_trigger.h"
#include "foundation/sound/random_sound_trigger.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/test_sound.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum SoundDefine;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;

/// Keeps a line for each thing that would be heard.
class Recorder : public engine::AudioOutput {
 public:
  void PlayOnce(const engine::AudioClip& clip) override { lines.push_back(NameOf(clip)); }
  // The group is left out of the line, so the tests see which loop starts but not where.
  void StartLoop(engine::AudioGroup, const engine::AudioClip& clip) override {
    lines.push_back("loop " + NameOf(clip));
  }
  void StopLoop(engine::AudioGroup) override { lines.emplace_back("stop"); }

  std::vector<std::string> lines;

 private:
  // Uses the file name without folder and extension, so "sound/effects/chomp.ogg" is noted as
  // "chomp".
  static std::string NameOf(const engine::AudioClip& clip) { return std::filesystem::path(clip.Path()).stem(); }
};

class SoundTest : public GameTest {
 protected:
  SoundTest() {
    driver.SkipFirstScene();
    engine::AudioOutput::Install(std::make_unique<Recorder>());
  }

  /// Since the last call.
  static std::vector<std::string> Heard() {
    // The cast holds because the constructor has installed a Recorder as the current output.
    return std::exchange(static_cast<Recorder&>(engine::AudioOutput::Current()).lines, {});
  }
  static float Volume(std::string_view group) { return SoundController::Ins()->mixer->Volume(group); }
};

TEST_F(SoundTest, TheSavedSwitchesHoldFromTheStartAndCanBeChanged) {
  UserSaveData::Ins()->isMusicOn = false;
  Object::Create("Test").Add<TestSound>();
  Play("wait 0.1");
  // The loop starts although music is off, and the volume of -80 is what silences it. Switching
  // music on later therefore has a track to reveal.
  EXPECT_THAT(Heard(), ElementsAre("loop lobby"));
  EXPECT_EQ(Volume("Music"), -80);
  EXPECT_EQ(Volume("Sound"), 0);

  // The key is set before the next frames run, and the music switch turns on in both the save and
  // the mixer.
  engine::Input::SetKey(engine::Key::Q, true);
  SoundController::Ins()->Sound(false);
  Play("wait 0.1");
  EXPECT_TRUE(UserSaveData::Ins()->isMusicOn);
  EXPECT_EQ(Volume("Music"), 0);
  EXPECT_EQ(Volume("Sound"), -80);
}

TEST_F(SoundTest, MusicChangesOnlyForAnotherKnownTrack) {
  MusicTrigger::OnShow(Object::Create("Lobby"), BG1);
  // Neither an unknown name, nor an effect, nor the track already playing may start a loop, so one
  // line is heard in all.
  SoundController::Ins()->PlayMusic("no such track");
  SoundController::Ins()->PlayMusic(sfxClick);
  SoundController::Ins()->PlayMusic(BG1);
  EXPECT_THAT(Heard(), ElementsAre("loop lobby"));

  // Chapter 8 has the same track as chapter 1, so the chapters go round after the seventh.
  for (const int chapter : {1, 7, 8}) SoundController::Ins()->PlayMusic(ChapterMusic(chapter));
  // Starts the current track again, unlike PlayMusic with the same track.
  SoundController::Ins()->ResumeCurrentMusic();
  EXPECT_THAT(Heard(), ElementsAre("loop lagoon", "loop deep", "loop lagoon", "loop lagoon"));
}

TEST_F(SoundTest, AnEffectIsFoundWithSpacesForUnderscoresOrElseIgnored) {
  SoundController& controller = *SoundController::Ins();
  // Two entries share a name, and the first one is used. The entry for sfxClick is there, but its
  // clip gives no sound.
  controller.soundConfig.sounds = {{"sfxEat Chomp", engine::AudioClip("sound/effects/chomp.ogg")},
                                   {"sfxEat Chomp", engine::AudioClip("sound/effects/ink.ogg")},
                                   {"sfxClick", engine::AudioClip("sound/effects/lost.ogg")}};
  for (const SoundDefine define : {sfxEat_Chomp, sfxClick, sfxInk, NONE}) {
    controller.PlaySound(define);
    controller.PlaySoundLoop(define);
  }
  // A name given as text is looked up as it stands. Its underscore does not match the space, so
  // nothing is added to the lines.
  controller.PlaySound("sfxEat_Chomp");
  controller.StopSoundLoop();
  EXPECT_THAT(Heard(), ElementsAre("chomp", "loop chomp", "stop"));
}

TEST_F(SoundTest, EachTriggerAnswersOnlyItsOwnEvent) {
  Object& control = Object::Create("Control", {}, [](Object& root) {
    SoundTrigger::OnClick(root, sfxClick);
    // A second click trigger on the same object takes the place of the first, so the click below
    // gives "close" alone.
    SoundTrigger::OnClick(root, sfxClose);
    SoundTrigger::OnToggle(root, sfxTab);
    // Set while the object is still being built, early enough for the first show to loop.
    SoundTrigger::OnShow(root, sfxSuck).loop = true;
    SoundTrigger::OnCall(root, sfxCoinSpend);
    root.Add<SoundTrigger>(sfxInk, SoundTrigger::ActiveSoundMode::Disable);
    root.Add<ui::Button>();
    root.Add<ui::Toggle>();
  });
  control.SetActive(false);
  control.SetActive(true);
  // The object was shown on creation, then hidden and shown again, which gives three lines.
  EXPECT_THAT(Heard(), ElementsAre("loop suck", "ink", "loop suck"));

  control.Get<ui::Button>()->onClick();
  control.Get<ui::Toggle>()->SetOn(true);
  EXPECT_THAT(Heard(), ElementsAre("close", "tab"));
  // Switching the toggle off makes no sound.
  control.Get<ui::Toggle>()->SetOn(false);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, ARandomTriggerPlaysEverySoundBeforeAnyRepeats) {
  auto& trigger =
      Object::Create("Bite").Add<RandomSoundTrigger>(std::vector{sfxChomp, sfxInk, sfxTab}, TriggerMode::None);
  // Three independent picks would pass a round by luck in 6 of 27 cases, so five rounds make that
  // very unlikely.
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 3; ++i) trigger.Play();
    EXPECT_THAT(Heard(), UnorderedElementsAre("chomp", "ink", "tab"));
  }
}

}  // namespace
}  // namespace game
