/*
 * Gives each dot of the map its picture by comparing its level with the saved one, and moves a
 * single arrow, highlight and fish picture to the current dot. When ActiveMap refuses a level,
 * ShowAllPassed gives the look to use in its place.
 */
#include "lobby/world_map/ui_world_map.h"

#include "data/save/user_save_data.h"
#include "engine/ui/image.h"
#include "lobby/playable_fish.h"

namespace game {
namespace {

constexpr Vec3 kArrowOffset{0.f, 32.4f, 0.f};

}  // namespace

void UIDotWorldMap::SetUp(engine::Sprite dotStatus, Ref<Object> arrow, Ref<Object> mc,
                          Ref<Object> hightlightCurrentMap) {
  dotImg->SetSprite(std::move(dotStatus));
  if (arrow) {
    arrow->SetParent(arrowParent);
    arrow->SetLocalPosition(kArrowOffset);
    arrow->SetLocalScale(1.f);
    arrow->SetActive(true);
  }
  if (mc) {
    mc->SetParent(anchorMcPoint, false);
    mc->SetLocalPosition(Vec3());
    mc->SetLocalAngles({});
    mc->SetActive(true);
  }
  if (hightlightCurrentMap) {
    hightlightCurrentMap->SetParent(GetObject());
    hightlightCurrentMap->SetSiblingIndex(0);  // behind the dot's picture
    hightlightCurrentMap->SetLocalPosition(Vec3());
    hightlightCurrentMap->SetActive(true);
    GetObject().SetAsLastSibling();  // and the marks over its neighbours
  }
}

bool UIWorldMap::ActiveMap(std::string_view mcName) {
  const int level = UserSaveData::Ins()->curLevel;
  // Takes levels to run from 1 with a dot for each: with 30 dots, level 30 is drawn and level 31
  // is refused before anything is touched.
  if (std::ssize(dots) < level) return false;

  // The name may pick another picture this time, so the old one goes first.
  HideCharacter();
  curMc = PictureOfFish(characterName, characterUI, mcName);
  for (const auto& dot : dots) {
    if (dot->levelDot == level) {
      dot->SetUp(dotMapDisable, arrowCurrentMap, curMc, hightlightCurrentMap);
    } else {
      // No marks are passed here, so these dots change their picture only.
      dot->SetUp(dot->levelDot < level ? dotMapEnable : dotMapDisable);
    }
  }
  return true;
}

void UIWorldMap::ShowAllPassed() {
  HideCharacter();
  arrowCurrentMap->SetActive(false);
  hightlightCurrentMap->SetActive(false);
  for (const auto& dot : dots) dot->SetUp(dotMapEnable);
}

void UIWorldMap::HideCharacter() {
  // The reference is emptied as it is read, so a second call finds nothing to hide.
  if (const auto shown = std::exchange(curMc, nullptr)) shown->SetActive(false);
}

}  // namespace game
