#include "lobby/world_map/world_map_dialog.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "lobby/world_map/ui_world_map.h"
#include "meta/meta_fixture.h"

namespace game {
namespace {

class WorldMapTest : public MetaTest {
 protected:
  /// Opens the map from the top bar at `level`, as the save then stands, and gives it back.
  UIWorldMap& OpenAt(int level, int config) {
    Save().curLevel = level;
    Save().curConfig = config;
    Play("until tappable Topbar/WorldMap\ntap Topbar/WorldMap\nwait 1");
    return *Find<WorldMapDialog>().worldMap;
  }
  void Close() { Play("tap WorldMapDialog/Close\nuntil gone WorldMapDialog"); }
};

TEST_F(WorldMapTest, ShowsThePlayersLevelAndPastTheEndEveryLevelPassed) {
  OpenLobby();
  // One run of the game: the last level, then the next round, then a level in the middle and one far past the end.
  for (const auto [level, config, current] :
       {std::tuple(60, 60, 60), {61, 1, 0}, {20, 20, 20}, {140, 20, 0}, {1, 1, 1}}) {
    const UIWorldMap& map = OpenAt(level, config);
    ASSERT_EQ(map.dots.size(), 60u);
    for (const auto& dot : map.dots) {
      const bool isPassed = current == 0 || dot->levelDot < current;
      EXPECT_EQ(dot->dotImg->GetSprite().Name(), (isPassed ? map.dotMapEnable : map.dotMapDisable).Name())
          << "level " << level << ", dot " << dot->levelDot;
    }
    const bool isMarked = current != 0;
    EXPECT_EQ(map.arrowCurrentMap->IsActiveInScene(), isMarked) << "level " << level;
    EXPECT_EQ(map.hightlightCurrentMap->IsActiveInScene(), isMarked) << "level " << level;
    EXPECT_EQ(std::ranges::count_if(map.characterUI, [](const auto& fish) { return fish->IsActiveInScene(); }),
              isMarked ? 1 : 0)
        << "level " << level;
    if (isMarked) {
      EXPECT_EQ(map.arrowCurrentMap->Parent(), map.dots[static_cast<std::size_t>(current - 1)]->arrowParent)
          << "level " << level;
    }
    Close();
  }
}

}  // namespace
}  // namespace game
