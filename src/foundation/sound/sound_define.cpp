/*
 * Maps sound members to their catalogue keys, and chapter numbers to music tracks. The controller
 * looks clips up by the text returned here, so a string that differs from its key makes the sound
 * go missing without an error. ChapterMusic relies on the numbering of the enum instead: the
 * BGM_Map members have to stay consecutive.
 */
#include "foundation/sound/sound_define.h"

#include <algorithm>

namespace game {

std::string_view ToString(SoundDefine define) {
  using enum SoundDefine;
  // Has no default, so that a compiler which warns about unhandled members can point to one that
  // was added to the enum but not here.
  switch (define) {
    // Gives real text, not an empty string, so NONE is looked up like any other name and is silent
    // only while the catalogue has no such key.
    case NONE: return "NONE";
    case sfxClick: return "sfxClick";
    case sfxClose: return "sfxClose";
    case sfxToogle: return "sfxToogle";
    case sfxChomp: return "sfxChomp";
    case sfxChompBubble: return "sfxChompBubble";
    case sfxStun: return "sfxStun";
    case sfxShrinkTrail: return "sfxShrinkTrail";
    case sfxPoisonedText: return "sfxPoisonedText";
    case sfxMinerExplosion: return "sfxMinerExplosion";
    case sfxPoisonedCloud: return "sfxPoisonedCloud";
    case sfxFishing: return "sfxFishing";
    case sfxSuck: return "sfxSuck";
    case sfxWhoosh: return "sfxWhoosh";
    case sfxInk: return "sfxInk";
    case sfxWaterJump: return "sfxWaterJump";
    case sfxFishShieldEaten: return "sfxFishShieldEaten";
    case ambLevelCompleted: return "ambLevelCompleted";
    case ambResult: return "ambResult";
    case ambFirework: return "ambFirework";
    case ambApplause: return "ambApplause";
    case ambLevelFailed: return "ambLevelFailed";
    case sfxTab: return "sfxTab";
    case sfxSelect: return "sfxSelect";
    case sfxCheckmark: return "sfxCheckmark";
    case sfxDialogShow: return "sfxDialogShow";
    case sfxQuestion: return "sfxQuestion";
    case sfxReachMinestone: return "sfxReachMinestone";
    case sfxAchieved: return "sfxAchieved";
    // For keys with an underscore, FindSound also accepts a catalogue entry spelt with a space.
    case sfxEat_Chomp: return "sfxEat_Chomp";
    case sfxEat_Crunch: return "sfxEat_Crunch";
    case sfxEat_Crunchhh: return "sfxEat_Crunchhh";
    case sfxEat_Delicious: return "sfxEat_Delicious";
    case sfxEat_Gulp: return "sfxEat_Gulp";
    case sfxEat_Munch: return "sfxEat_Munch";
    case sfxEat_Satisfying: return "sfxEat_Satisfying";
    case sfxEat_Slurp: return "sfxEat_Slurp";
    case sfxCoinCollect: return "sfxCoinCollect";
    case sfxCollectAppear: return "sfxCollectAppear";
    case sfxGetStarfish: return "sfxGetStarfish";
    case ambMermaidAppear: return "ambMermaidAppear";
    case sfxGetFuryBonus: return "sfxGetFuryBonus";
    case sfxGrowUp: return "sfxGrowUp";
    case sfxGetWhitePearl: return "sfxGetWhitePearl";
    case sfxGetFeature: return "sfxGetFeature";
    case sfxUnlock: return "sfxUnlock";
    case sfxFeatureUnlocked: return "sfxFeatureUnlocked";
    case sfxTreasureAppear: return "sfxTreasureAppear";
    case sfxCoinSpend: return "sfxCoinSpend";
    case sfxGetSpeedUp: return "sfxGetSpeedUp";
    case sfxGet1Up: return "sfxGet1Up";
    case sfxFishBone: return "sfxFishBone";
    case sfxTimeBonus: return "sfxTimeBonus";
    // The tracks from here on are looked up by PlayMusic among the music clips, with the
    // underscore as written.
    case BG1: return "BG1";
    case BGM_Map1: return "BGM_Map1";
    case BGM_Map2: return "BGM_Map2";
    case BGM_Map3: return "BGM_Map3";
    case BGM_Map4: return "BGM_Map4";
    case BGM_Map5: return "BGM_Map5";
    case BGM_Map6: return "BGM_Map6";
    case BGM_Map7: return "BGM_Map7";
  }
  // Reached by a number cast to the enum that matches no member, such as 499.
  return {};
}

SoundDefine ChapterMusic(int chapter) {
  // BG1 is 500, so the first track is 501 and the last 507, which makes a count of 7.
  constexpr int kFirst = static_cast<int>(SoundDefine::BGM_Map1);
  constexpr int kCount = static_cast<int>(SoundDefine::BGM_Map7) - kFirst + 1;
  // Chapter 7 gives 501 + 6, the last track, and chapter 8 gives 7 % 7 = 0, the first again.
  // Anything below 1 counts as chapter 1; without that, chapter 0 would have a remainder of -1 and
  // land on BG1.
  return static_cast<SoundDefine>(kFirst + (std::max(chapter, 1) - 1) % kCount);
}

}  // namespace game
