/*
 * Builds a playable map from its layout and records in one config component the parts that other
 * code needs to find. Areas become disabled box colliders and single positions become empty child
 * objects, so both can be read from the scene. Water line, darkness, halo and fly-away height are
 * optional, and each is created only if the layout asks for it. Scenery, paths and creatures are
 * added under the same root, the creatures last.
 */
#include "population/templates/map_template.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "foundation/scenery/scenery.h"
#include "level/camera/light_follow_target.h"
#include "level/camera/parallax.h"
#include "level/in_game_define.h"
#include "population/map/map_in_game_config.h"
#include "population/map/map_layout.h"
#include "population/paths/spline_controller.h"
#include "population/templates/map_creatures.h"

namespace game {
namespace {

constexpr float kSandBelowBounds = 1.6f;  // of its two units, so that the player can just brush the sea floor
constexpr float kLightRadius = 5.6f;
constexpr Color kLightColor = Color::Hex(0xfff6e0);

// The position is local to the parent. The containers made in BuildMap are not moved, so under
// them it equals the position in the map.
Object& AddPoint(Object& parent, std::string name, Vec2 position) {
  Object& point = parent.AddChild(std::move(name));
  point.SetLocalPosition(position);
  return point;
}

/// Only ever measured, so it takes no part in contacts.
Collider& AddZone(Object& parent, std::string name, const Rect& area) {
  // The object stands at the centre of the area, which lets the box keep only a size.
  auto& zone = AddPoint(parent, std::move(name), area.Center()).Add<Collider>().SetBox(area.Size());
  zone.SetEnabled(false);
  return zone;
}

// Y points up, so the top is the maximum and the bottom the minimum.
Vec2 TopLeft(const Rect& area) { return {area.min.x, area.max.y}; }
Vec2 BottomRight(const Rect& area) { return {area.max.x, area.min.y}; }

// Two pairs of corners are stored: the plain pair comes from the map's bounds, the "Reverse" pair
// from the limits for schools.
void AddZones(Object& zones, const MapLayout& layout, MapInGameConfig& map) {
  map.leftSpawnZone = AddZone(zones, "LeftSpawnZone", layout.leftSpawnZone);
  map.rightSpawnZone = AddZone(zones, "RightSpawnZone", layout.rightSpawnZone);
  map.movementZone = AddZone(zones, "MovementZone", layout.movementZone);
  map.boosterSpawnZone = AddZone(zones, "BoosterSpawnZone", layout.boosterSpawnZone);
  map.confiderCollider = AddZone(zones, "Confiner", layout.view);
  map.topLeft = AddPoint(zones, "TopLeft", TopLeft(layout.bounds));
  map.botRight = AddPoint(zones, "BotRight", BottomRight(layout.bounds));
  map.reverseTopLeft = AddPoint(zones, "ReverseTopLeft", TopLeft(layout.schoolLimits));
  map.reverseBottomRight = AddPoint(zones, "ReverseBottomRight", BottomRight(layout.schoolLimits));
  map.rebirthPoint = AddPoint(zones, "RebirthPoint", layout.rebirthPoint);
  // Without a height the field keeps its initial value, so its readers have to allow for a map
  // that has no such point.
  if (layout.flyAwayHeight) map.limitFlyAwayPoint = AddPoint(zones, "FlyAwayPoint", {0.f, *layout.flyAwayHeight});
}

// Reads `waterLine` without a check, so it may be called only for a layout that has one; BuildMap
// tests this first.
Object& AddWaterLine(Object& root, const MapLayout& layout) {
  Object& water = AddPoint(root, "Water", {0.f, *layout.waterLine});
  water.SetTag(InGameDefine::kWaterTag);
  // The ends are local: y is 0 because the object already stands at the height of the water, and x
  // spans the whole view because the object is at x 0.
  const std::array<Vec2, 2> ends{{{layout.view.min.x, 0.f}, {layout.view.max.x, 0.f}}};
  water.Add<Collider>().SetEdge(ends);
  return water;
}

void AddScenery(Object& background, const MapLayout& layout) {
  // Extends below the bounds but otherwise fills the view: with the bounds' bottom at -5 the
  // scenery starts at -6.6. Its sides and top come from the view, which keeps the edges of the
  // picture covered.
  const Rect area{{layout.view.min.x, layout.bounds.min.y - kSandBelowBounds}, layout.view.max};
  // The layout's seed is handed over with the area, so the scenery's variation is tied to the
  // map's data.
  for (const SceneryDepth& depth : BuildScenery(background, layout.scenery, {area, layout.waterLine, layout.seed})) {
    depth.object->Add<ParallaxLayer>().parallaxFactor = depth.parallaxFactor;
  }
  background.Add<ParallaxBackground>();
}

// The light is always added, but the halo only for a glow that is not fully transparent. Both use
// the same radius, so the visible circle matches the lit one.
LightFollowTarget& AddLight(Object& object, Color glow) {
  auto& light = object.Add<engine::Light2D>();
  light.radius = kLightRadius;
  light.SetColor(kLightColor);
  if (glow.a > 0.f) {
    // Behind the fish, so that on the darkest art the circle shows in the water while the fish keep their colours;
    // and behind the floor, which lets it be drawn with the backdrop's far layers at their smaller size.
    auto& halo = object.Add<engine::Halo>();
    halo.radius = kLightRadius;
    halo.SetColor(glow);
    halo.sorting.order = kSceneryBehindSharpOrder;
    halo.soft = true;
  }
  auto& follow = object.Add<LightFollowTarget>();
  follow.light2D = light;
  return follow;
}

// Each course gets an object with its spline and settings, flying ones too; those are merely kept
// out of the controller's list.
void AddPaths(Object& paths, const MapLayout& layout) {
  auto& controller = paths.Add<SplineController>();
  for (const MapLayout::Path& course : layout.paths) {
    Object& object = paths.AddChild("Path");
    auto& path = object.Add<SplineSizeRuntime>();
    path.spline = object.Add<engine::Spline>().SetPoints(course.points);
    path.size = course.size;
    path.flySpline = course.fly;
    // Copies the three wave settings into three separate fields. The counts must agree, or this
    // does not compile.
    std::tie(path.configWave1, path.configWave2, path.configWave3) = std::tuple_cat(course.waves);
    // A fish that was given no path must not be sent into the air.
    if (!course.fly) controller.splines.emplace_back(path);
  }
}

}  // namespace

// Expects a fresh root, since it adds a config component and new children each time and clears
// nothing.
void BuildMap(Object& root, const MapLayout& layout) {
  auto& map = root.Add<MapInGameConfig>();
  AddZones(root.AddChild("Zones"), layout, map);
  if (layout.waterLine) map.waterPoint = AddWaterLine(root, layout);
  AddScenery(root.AddChild("Background"), layout);
  // The light starts at the rebirth point.
  map.mainLight = AddLight(AddPoint(root, "Light", layout.rebirthPoint), layout.glow);
  map.isDarkScene = layout.darkness.has_value();
  if (layout.darkness) root.AddChild("Darkness").Add<engine::Darkness>().SetColor(*layout.darkness);
  AddPaths(root.AddChild("Paths"), layout);
  // Creature places are shares of the bounds, not of the wider view, so changing the bounds moves
  // the creatures too.
  map.allEatCreature = BuildMapCreatures(root, layout.creatures, layout.bounds);
}

void RegisterMaps(Catalog& catalog) {
  for (const std::string& name : MapLayout::Names()) {
    // The name is copied into the builder, and the layout is loaded when the builder runs, not at
    // registration.
    catalog.AddTemplate("Maps/" + name, [name](Object& root) { BuildMap(root, MapLayout::Load(name)); });
  }
}

}  // namespace game
