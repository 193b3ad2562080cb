/*
 * Turns a map's JSON into a MapLayout. Read() takes each framed piece from the map's own file or
 * else from the frame preset it names, checks the rectangles, and then builds the paths. A path
 * stretches a preset shape between the two spawn zones and gets a cast of fish for each wave.
 * Errors are raised on the JSON value at fault, so that the message can point to it.
 */
#include "population/map/map_layout.h"

#include "data/config/fish/fish_database.h"
#include "engine/assets/assets.h"

namespace game {
namespace {

using SplineData = SplineSizeRuntime::SplineData;

Json Preset(std::string_view file, const Json& name) {
  const Json preset = Json::Load(fmt::format("maps/presets/{}.json", file))[name.As<std::string>()];
  // The failure is raised on the name, not on the empty preset, so it points to the place where
  // the unknown name was written.
  if (!preset) name.Fail(fmt::format("is not in maps/presets/{}.json", file));
  return preset;
}

Rect ReadRect(const Json& json) {
  const auto sides = json.As<std::vector<float>>();
  // The comparisons are strict, so a rectangle without width or height is refused as well as one
  // with swapped sides. [-10, -6, 10, 6] passes.
  if (sides.size() != 4 || sides[0] >= sides[2] || sides[1] >= sides[3]) json.Fail("is not [left, bottom, right, top]");
  return {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

/// Each member is "fish": weight, or "fish": [weight, delay].
std::vector<SplineData> ReadCast(const Json& cast) {
  std::vector<SplineData> entries;
  for (const auto& [name, value] : cast.Members()) {
    FishConfig* fish = FishDatabase::Ins()->FindEnemy(name);
    if (!fish) value.Fail("is not an enemy fish");
    // A bare number is a weight with no delay: 3 reads as (3, 0), and [3, 1.5] as weight 3 with
    // delay 1.5.
    const Vec2 numbers = value.IsArray() ? value.As<Vec2>() : Vec2(value.As<float>(), 0.f);
    entries.push_back({fish, numbers.x, numbers.y});
  }
  return entries;
}

/// Stretches a shape, which runs from 0 to 1 both ways, from one spawn zone to the other and between two heights.
std::vector<Vec2> ReadCourse(const Json& path, const MapLayout& map) {
  const Vec2 heights = path["between"].As<Vec2>();
  const Vec2 from(map.leftSpawnZone.Center().x, heights.x), to(map.rightSpawnZone.Center().x, heights.y);
  auto points = Preset("shapes", path["shape"]).As<std::vector<Vec2>>();
  // The product is taken axis by axis. With zone centres at x = -20 and 20 and heights of -2 and
  // 4, the shape point (0.5, 0.5) lands on (0, 1).
  for (Vec2& point : points) point = from + (to - from) * point;
  return points;
}

MapLayout::Path ReadPath(const Json& json, const MapLayout& map) {
  MapLayout::Path path{.points = ReadCourse(json, map)};
  json["size"].ReadInto(path.size);
  json["fly"].ReadInto(path.fly);

  const Json fish = json["fish"].As<Json>();
  // A single cast is repeated for every wave, while a list gives each wave its own.
  const std::vector<Json> casts = fish.IsArray() ? fish.Items() : std::vector<Json>(path.waves.size(), fish);
  // The length must be checked before the transform, which writes one entry per cast into an array
  // of fixed size and would run past its end.
  if (casts.size() != path.waves.size()) fish.Fail("needs a list of fish for each of the three waves");
  std::ranges::transform(casts, path.waves.begin(), ReadCast);
  return path;
}

}  // namespace

std::vector<std::string> MapLayout::Names() { return engine::Assets::List("maps"); }

MapLayout MapLayout::Load(std::string_view name) { return Read(Json::Load(fmt::format("maps/{}.json", name))); }

MapLayout MapLayout::Read(const Json& file) {
  const Json frame = file["frame"] ? Preset("frames", file["frame"]) : Json();
  // What neither has is reported as missing from the map's own file.
  const auto piece = [&](std::string_view key) { return !file[key] && frame[key] ? frame[key] : file[key]; };

  MapLayout map{
      .scenery = file["scenery"].As<std::string>(),
      .seed = file["seed"].Or(0),
      .bounds = ReadRect(piece("bounds")),
      .view = ReadRect(piece("view")),
      .leftSpawnZone = ReadRect(piece("leftSpawnZone")),
      .rightSpawnZone = ReadRect(piece("rightSpawnZone")),
      .movementZone = ReadRect(piece("movementZone")),
      .boosterSpawnZone = ReadRect(piece("boosterSpawnZone")),
      .schoolLimits = ReadRect(piece("schoolLimits")),
      .rebirthPoint = piece("rebirthPoint").As<Vec2>(),
      .creatures = file["creatures"],
  };
  // E_BarracudaMove finds its exit by changing the sign of x, which mirrors the map only when its
  // middle is at 0. Sides at -10 and 12 have their centre at 1 and fail.
  if (map.bounds.Center().x != 0.f) piece("bounds").Fail("is not centred on x = 0");
  file["darkness"].ReadInto(map.darkness);
  // A colour such as "#8fdcff4d", whose alpha is the strength, or a bare strength for the warm white.
  if (const Json glow = file["glow"]; glow && glow.IsString()) {
    glow.ReadInto(map.glow);
  } else if (glow) {
    const auto strength = glow.As<float>();
    if (strength < 0.f || strength > 1.f) glow.Fail("is not between 0 and 1");
    map.glow = kWarmGlow.WithAlpha(strength);
  }
  piece("waterLine").ReadInto(map.waterLine);
  piece("flyAwayHeight").ReadInto(map.flyAwayHeight);
  // Paths come last because ReadCourse() needs the spawn zones already filled in.
  for (const Json& path : file["paths"].Items()) map.paths.push_back(ReadPath(path, map));
  return map;
}

}  // namespace game
