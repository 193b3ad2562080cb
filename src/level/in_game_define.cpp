/*
 * Looks up the image setting, ranks two fish by level and picks the effect for eating one.
 */
#include "level/in_game_define.h"

#include "level/fish/fish.h"
#include "level/fish/fish_vfx_action.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace game::InGameDefine {

const std::string& Layer() { return platform::Services::Get().settings.images.passPhrase; }

CompareType CompareFish(Ref<Fish> fish1, Ref<Fish> fish2) {
  // Must come before the Level() calls, which need both fish.
  if (!fish1 || !fish2) return CompareType::None;
  if (fish1->Level() == fish2->Level()) return CompareType::Equal;
  // The result describes fish1: levels 2 and 4 give Smaller.
  return fish1->Level() < fish2->Level() ? CompareType::Smaller : CompareType::Bigger;
}

FishVfxAction GetFishEatVfxAction(int targetLevel) {
  using enum FishVfxAction;
  constexpr FishVfxAction kBySize[] = {EatSmall, EatMedium, EatLarge, EatSuperLarge, EatBigSize};
  // Two levels share a size: 3 and 4 give 1, EatMedium; 9 and 10 give 4, EatBigSize. From 11 on
  // the index leaves the table and EatSmall is used.
  const int size = (targetLevel - 1) / 2;
  return size > 0 && size < std::ssize(kBySize) ? kBySize[size] : EatSmall;
}

}  // namespace game::InGameDefine
