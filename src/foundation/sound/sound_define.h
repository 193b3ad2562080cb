#pragma once

#include <string_view>

namespace game {

/// Every effect and music track. A member's name is its key in the sound catalogue (assets/config/sound.json);
/// docs/sound.md says what each is for.
enum class SoundDefine {
  NONE = 0,

  sfxClick,
  sfxClose,
  sfxToogle,
  sfxChomp,
  sfxChompBubble,
  sfxStun,
  sfxShrinkTrail,
  sfxPoisonedText,
  sfxMinerExplosion,
  sfxPoisonedCloud,
  sfxFishing,
  sfxSuck,
  sfxWhoosh,
  sfxInk,
  sfxWaterJump,
  sfxFishShieldEaten,
  ambLevelCompleted,
  ambResult,
  ambFirework,
  ambApplause,
  ambLevelFailed,
  sfxTab,
  sfxSelect,
  sfxCheckmark,
  sfxDialogShow,
  sfxQuestion,
  sfxReachMinestone,
  sfxAchieved,
  sfxEat_Chomp,
  sfxEat_Crunch,
  sfxEat_Crunchhh,
  sfxEat_Delicious,
  sfxEat_Gulp,
  sfxEat_Munch,
  sfxEat_Satisfying,
  sfxEat_Slurp,
  sfxCoinCollect,
  sfxCollectAppear,
  sfxGetStarfish,
  ambMermaidAppear,
  sfxGetFuryBonus,
  sfxGrowUp,
  sfxGetWhitePearl,
  sfxGetFeature,
  sfxUnlock,
  sfxFeatureUnlocked,
  sfxTreasureAppear,
  sfxCoinSpend,
  sfxGetSpeedUp,
  sfxGet1Up,
  sfxFishBone,
  sfxTimeBonus,

  BG1 = 500,
  BGM_Map1,
  BGM_Map2,
  BGM_Map3,
  BGM_Map4,
  BGM_Map5,
  BGM_Map6,
  BGM_Map7,
};

/// The member's name; empty for a value that is no member.
std::string_view ToString(SoundDefine define);

/// The music of a chapter, from 1 (the lagoon) to 7 (the deep). Later chapters go round again.
SoundDefine ChapterMusic(int chapter);

}  // namespace game
