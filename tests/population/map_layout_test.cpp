/*
 * Holds the maps listed by MapLayout::Names() to the geometry that spawning, swimming and pickups
 * depend on, and MapLayout::Read() to its rules for incomplete or wrong input. The listed maps are
 * loaded by name, while the other tests parse JSON written here under invented file names.
 * Rectangles are given as left, bottom, right, top, with y growing upwards.
 */
#include "population/map/map_layout.h"

#include <fmt/format.h>

#include "support/game_test.h"

namespace game {
namespace {

using namespace testing;

class MapLayoutTest : public GameTest {
 protected:
  MapLayoutTest() { driver.SkipFirstScene(); }
};

// Two opposite corners are enough because the sides of a Rect run along the axes.
bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

TEST_F(MapLayoutTest, EveryMapKeepsItsZonesWhereFishAndPickupsNeedThem) {
  const std::vector<std::string> names = MapLayout::Names();
  // With no names the loop below would check nothing and still pass.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const MapLayout map = MapLayout::Load(name);
    EXPECT_EQ(map.bounds.Center().x, 0.f);  // fish leave by the nearer side, confusion mirrors through the origin
    EXPECT_NEAR(map.view.Center().x, 0.f, 1e-4f);
    EXPECT_TRUE(Holds(map.bounds, map.movementZone));
    EXPECT_TRUE(map.bounds.Contains(map.rebirthPoint));
    // Fish enter and leave unseen, and pickups start to rise from under the view.
    EXPECT_LT(map.leftSpawnZone.max.x, map.view.min.x);
    EXPECT_GT(map.rightSpawnZone.min.x, map.view.max.x);
    EXPECT_LE(map.boosterSpawnZone.max.y, map.view.min.y);
    EXPECT_GE(map.boosterSpawnZone.min.x, map.bounds.min.x);
    EXPECT_LE(map.boosterSpawnZone.max.x, map.bounds.max.x);
    // A school member that strays outside is ended, so the limits hold where schools enter and swim.
    EXPECT_TRUE(Holds(map.schoolLimits, map.leftSpawnZone));
    EXPECT_TRUE(Holds(map.schoolLimits, map.rightSpawnZone));
    for (const MapLayout::Path& path : map.paths) {
      for (const Vec2& point : path.points) EXPECT_TRUE(map.schoolLimits.Contains(point)) << point.x << " " << point.y;
    }
    // The water line is optional. A map that has one must not let its bounds reach above it.
    if (map.waterLine) EXPECT_GE(*map.waterLine, map.bounds.max.y);
  }
}

TEST_F(MapLayoutTest, AMapThatLacksAPieceIsAnErrorThatNamesIt) {
  // The values are raw JSON, which is why the scenery carries its own quotes.
  const std::vector<std::pair<std::string, std::string>> pieces = {
      {"scenery", R"("lagoon")"},
      {"bounds", "[-10, -7, 10, 7]"},
      {"view", "[-6, -9, 6, 9]"},
      {"leftSpawnZone", "[-16, -6, -14, 6]"},
      {"rightSpawnZone", "[14, -6, 16, 6]"},
      {"movementZone", "[-9, -6, 9, 6]"},
      {"boosterSpawnZone", "[-5, -12, 5, -11]"},
      {"schoolLimits", "[-20, -14, 20, 14]"},
      {"rebirthPoint", "[0, 0]"},
  };
  // Builds the object from all pieces but the named one. The comma is written once there is a
  // member before it, so leaving out the first piece does not produce a text that fails to parse.
  const auto text = [&](std::string_view without) {
    std::string members;
    for (const auto& [key, value] : pieces) {
      if (key != without) members += fmt::format(R"({}"{}": {})", members.empty() ? "" : ", ", key, value);
    }
    return "{" + members + "}";
  };
  // The complete text has to be readable, or the failures below would not prove that the left-out
  // piece caused them.
  EXPECT_NO_THROW(MapLayout::Read(engine::Json::Parse(text(""), "maps/whole.json")));
  for (const auto& [key, value] : pieces) {
    SCOPED_TRACE(key);
    try {
      MapLayout::Read(engine::Json::Parse(text(key), "maps/broken.json"));
      ADD_FAILURE() << "read without " << key;
    } catch (const engine::JsonError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("maps/broken.json"), HasSubstr(key)));
    }
  }
}

TEST_F(MapLayoutTest, AMapOffTheMiddleIsAnError) {
  // The bounds run from -8 to 12, so their middle is at x = 2. The movement zone, the pickup zone
  // and the rebirth point still lie inside them, which leaves the shifted middle as the error.
  const auto map = engine::Json::Parse(
      R"({"scenery": "lagoon", "bounds": [-8, -7, 12, 7], "view": [-6, -9, 6, 9], "leftSpawnZone": [-16, -6, -14, 6],
          "rightSpawnZone": [14, -6, 16, 6], "movementZone": [-7, -6, 9, 6], "boosterSpawnZone": [-5, -12, 5, -11],
          "schoolLimits": [-20, -14, 20, 14], "rebirthPoint": [0, 0]})",
      "maps/aside.json");
  EXPECT_THROW(MapLayout::Read(map), engine::JsonError);
}

TEST_F(MapLayoutTest, TheGlowIsATintWhoseAlphaIsItsStrengthOrABareStrengthOfWarmWhite) {
  const auto read = [](std::string_view glow) {
    // fmt turns doubled braces into single ones. The lone pair takes the glow member with its
    // leading comma, or nothing.
    return MapLayout::Read(
        engine::Json::Parse(fmt::format(R"({{"scenery": "deep", "bounds": [-10, -7, 10, 7], "view": [-6, -9, 6, 9],
                        "leftSpawnZone": [-16, -6, -14, 6], "rightSpawnZone": [14, -6, 16, 6],
                        "movementZone": [-9, -6, 9, 6], "boosterSpawnZone": [-5, -12, 5, -11],
                        "schoolLimits": [-20, -14, 20, 14], "rebirthPoint": [0, 0]{}}})",
                                        glow.empty() ? "" : fmt::format(R"(, "glow": {})", glow)),
                            "maps/glow.json"));
  };
  EXPECT_EQ(read("").glow.a, 0.f);
  const Color tint = read(R"("#5cdcff66")").glow;
  EXPECT_EQ(tint.WithAlpha(1.f), Color::Hex(0x5cdcff));
  // The last two digits are the alpha: 0x66 is 102, and 102 / 255 = 0.4.
  EXPECT_NEAR(tint.a, 0.4f, 1e-6f);
  EXPECT_EQ(read("0.3").glow, MapLayout::kWarmGlow.WithAlpha(0.3f));
  // A strength above 1, one below 0, a colour with five digits, and a value that is neither number
  // nor text.
  for (const std::string_view wrong : {"1.5", "-0.1", R"("#5cdcf")", "true"}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(read(wrong), engine::JsonError);
  }
}

}  // namespace
}  // namespace game
