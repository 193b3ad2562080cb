/*
 * Drives a frenzy word of six letters through its colours and reads the outcome from its level and
 * from the tagged text it shows. A scoring step lifts one letter by one colour, and the level
 * follows once the whole word has made the round, so six steps are worth a level here. The later
 * tests let time run, to follow the fade, the pause and the gradual bonus.
 */
#include "level/score/frenzy_text_controller.h"

#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::HasSubstr;

/// A word of six letters, one of them outside ASCII, in four colours.
class FrenzyTest : public EngineTest {
 protected:
  FrenzyTest() {
    Object& root = Object::Create("Frenzy");
    frenzy.content = {"FRÉNZY", ""};
    frenzy.colors = {Color::Hex(0xffffff), Color::Hex(0xffff00), Color::Hex(0x00ff00), Color::Hex(0xff0000)};
    frenzy.contentTxt = root.AddChild("Word").Add<ui::Text>();
    // The controller is built by its member initializer, before this body starts; the frame comes
    // last, so that it runs with the word, the colours and the text in place.
    RunFrames(1);
  }

  void Score(int times) {
    for (int i = 0; i < times; ++i) frenzy.LevelUpStep();
  }

  FrenzyTextController& frenzy = Object::Create("Controller").Add<FrenzyTextController>();
};

TEST_F(FrenzyTest, TheWordIsSplitByCharacterAndColouredLetterByLetter) {
  EXPECT_EQ(frenzy.totalFrenzyLevel, 1);
  frenzy.LevelUpStep();
  const std::string& shown = frenzy.contentTxt->GetText();
  EXPECT_THAT(shown, HasSubstr("<color #FFFF00FF>F</color><color #FFFFFFFF>R</color><color #FFFFFFFF>É</color>"));
  EXPECT_THAT(shown, HasSubstr("<color #FFFFFFFF>Y</color>"));
  std::size_t letters = 0;
  // Closing tags read "</color", so the search meets the opening ones alone: six, though the É
  // takes two bytes in UTF-8.
  for (std::size_t at = shown.find("<color"); at != std::string::npos; at = shown.find("<color", at + 1)) ++letters;
  EXPECT_EQ(letters, 6u);
}

TEST_F(FrenzyTest, EachRoundOfLettersRaisesTheLevelUpToTheNumberOfColours) {
  Score(5);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 1);
  Score(1);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 2);
  EXPECT_EQ(frenzy.FrenzyLevelColor(), frenzy.colors[1]);
  // 6 + 12 = 18 steps are three rounds of six letters, which reach the last of the four colours;
  // three more change nothing.
  Score(12);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 4);
  Score(3);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 4);
}

TEST_F(FrenzyTest, ItHoldsThenFadesAStepEveryHalfSecondAndWaitsAgainOnAUniformWord) {
  Score(7);  // every letter at 1, the first at 2
  ASSERT_EQ(frenzy.totalFrenzyLevel, 2);
  RunSeconds(0.9f);
  EXPECT_THAT(frenzy.contentTxt->GetText(), HasSubstr("<color #00FF00FF>F"));
  RunSeconds(0.2f);  // the first step down comes as soon as the hold is over
  EXPECT_THAT(frenzy.contentTxt->GetText(), HasSubstr("<color #FFFF00FF>F"));
  // The word is uniform at step 1 now: a fresh hold of a second before the next step.
  RunSeconds(0.8f);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 2);
  // The step down came about 1 s in, so the new hold ends near 2 s: the level is read at 1.9 s and
  // again at 2.7 s.
  RunSeconds(0.8f);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 1);
}

TEST_F(FrenzyTest, APausedGameDoesNotFade) {
  Score(6);
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 2);
  Time::SetScale(1);
}

TEST_F(FrenzyTest, TheBonusRaisesAUniformWordByOneLevelALetterAtATime) {
  Score(6);
  frenzy.FrenzyBonusBooster();
  // The level waits for the last of the six letters: still 2 after 0.5 s, and 3 after 1.1 s.
  RunSeconds(0.5f);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 2);
  RunSeconds(0.6f);
  EXPECT_EQ(frenzy.totalFrenzyLevel, 3);
}

TEST_F(FrenzyTest, AReviveStartsAgainAtLevelOne) {
  Score(18);
  frenzy.ResetAll();
  EXPECT_EQ(frenzy.totalFrenzyLevel, 1);
  EXPECT_THAT(frenzy.contentTxt->GetText(), testing::Not(HasSubstr("FF0000")));
}

}  // namespace
}  // namespace game
