/*
 * Turns a level into a growth stage and reads that stage's experience from the list.
 */
#include "data/config/fish/main_character_config.h"

#include "level/in_game_define.h"

namespace game {

float MainCharacterConfig::GetNextExpLevelUp(int level) const {
  // The unsigned cast makes a negative stage huge, so it also yields -1.
  const auto stage = static_cast<std::size_t>(InGameDefine::GetIdxWithMainCharacterLevel(level));
  return stage < expLevelUp.size() ? expLevelUp[stage] : -1;
}

}  // namespace game
