/*
 * Builds the world map and the dialog around it. Levels from the database become dots along the
 * road drawn in the map's picture, chapter by chapter; the highlight, the arrow and a picture of
 * each playable fish are added hidden. UIWorldMap receives references to all these and the dialog
 * keeps the map. Nothing here depends on the player's level.
 */
#include <algorithm>

#include "data/database.h"
#include "engine/anim/skeleton.h"
#include "foundation/scenery/scenery.h"
#include "foundation/scenery/world_map_road.h"
#include "lobby/templates/builders.h"
#include "lobby/world_map/ui_world_map.h"
#include "lobby/world_map/world_map_dialog.h"

namespace game {
namespace {

constexpr float kDotSize = 72.f;
constexpr char kPassedDot[] = "meta/dot_done";

UIDotWorldMap& AddDot(Object& map, int level, Vec2 place) {
  const auto dot =
      kit::Make<UIDotWorldMap>(map, fmt::format("Level{}", level), Vec2(kDotSize)).At(Anchor::Center, place);
  dot->levelDot = level;
  // Passed to begin with, which is how a player beyond the map's end finds it.
  dot->dotImg = kit::Icon(dot, "Picture", kPassedDot, kDotSize);
  dot->arrowParent = kit::Box(dot, "ArrowPoint").At(Anchor::Center, {0, -108}, {});
  dot->anchorMcPoint = kit::Box(dot, "FishPoint").At(Anchor::Center, {0, 84}, {});
  return *dot;
}

/// The picture has one stretch of road for each of the chapters' looks; the map ends at a chapter that has none.
void AddDots(Object& root, UIWorldMap& map) {
  const auto& chapters = Database::Ins()->groupLevel;
  if (!chapters) return;
  // The search goes on from the look after the last match, so looks can be skipped but not
  // repeated or taken backwards. With chapters that use the first, third and second look, the
  // first two get dots; the search for the second look then starts behind the third, finds nothing
  // and ends the map.
  const auto* nextLook = kChapterLooks.begin();
  for (const GroupLevelConfigData& chapter : chapters->groupLevel) {
    const auto* look = std::find(nextLook, kChapterLooks.end(), chapter.lobbyBG);
    if (look == kChapterLooks.end()) return;
    nextLook = look + 1;
    // The loop below counts places and uses the same index for levels, so WorldMapRoad must not
    // return more places than the number of levels passed to it.
    const auto places = WorldMapRoad(*look, static_cast<int>(chapter.mapsLevel.size()));
    for (std::size_t i = 0; i < places.size(); ++i)
      map.dots.emplace_back(AddDot(root, chapter.mapsLevel[i], places[i]));
  }
}

}  // namespace

UIWorldMap& BuildWorldMap(Object& root) {
  auto& map = root.Add<UIWorldMap>();
  map.dotMapEnable = engine::Sprite::Load(kPassedDot);
  map.dotMapDisable = engine::Sprite::Load("meta/dot_normal");
  // With no chapters loaded this adds no dots, and the rest of the map is still built.
  AddDots(root, map);

  const auto highlight = kit::Box(root, "Highlight").At(Anchor::Center, {}, {}).Hidden();
  kit::Rays(highlight, 300);
  kit::Icon(highlight, "Ring", "meta/dot_current", 104).Add<kit::Pulse>(0.12f);
  map.hightlightCurrentMap = highlight;

  const auto arrow = kit::Box(root, "Arrow").At(Anchor::Center, {}, {}).Hidden();
  kit::Icon(arrow, "Picture", "ui/arrow", 64).Add<kit::Bob>(Vec2(0, -12), 1.f);
  map.arrowCurrentMap = arrow;

  for (const std::string_view fish : kPlayableFish) {
    const auto picture = LiveFish(root, fish, 150).Hidden();
    picture->GetObject().Add<kit::Bob>(Vec2(0, 12));
    // The name and the picture are added in the same pass, so one index finds both.
    map.characterName.emplace_back(fish);
    map.characterUI.push_back(picture);
  }
  return map;
}

void BuildWorldMapDialog(Object& root) {
  auto& dialog = root.Add<WorldMapDialog>();
  const auto overlay = kit::Overlay(root);
  overlay->onShow.Add(SoundTrigger::OnCall(root, SoundDefine::sfxDialogShow), &SoundTrigger::PlayWithEvent);
  const auto frame = kit::Box(root, "Frame").At(Anchor::Center, {0, -24}, {984, 1560});
  overlay->Animate(frame, ui::Transition::Pop());

  // The picture itself is the map's root, so the dots' places are measured from its centre and
  // move with it.
  dialog.worldMap = BuildWorldMap(kit::Picture(frame, "Map", "world/map"));
  kit::Ribbon(frame, "lobby.world_map").CenterAt(Anchor::Top, {0, 12});
  kit::CloseButton(frame).OnClick(dialog, &View::Hide);
}

}  // namespace game
