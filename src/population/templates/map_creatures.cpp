/*
 * Turns the creature layouts named by a map into objects in its water. The named layouts are first
 * merged into one, then each kind present is placed by its own function, with shares of the water
 * converted to positions on the way. Jellyfish and mines get a creator with one trigger for each
 * entry, oysters are built where they stand, and the mermaid gets a trigger with two paths. The
 * caller receives one creature for each touchable kind; the mermaid is left out.
 */
#include "population/templates/map_creatures.h"

#include "engine/assets/json.h"
#include "engine/nav/spline.h"
#include "engine/physics/collider.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/mermaid/mermaid_trigger.h"
#include "population/creatures/oyster/oyster_trigger.h"
#include "population/creatures/waves/jellyfish_trigger.h"
#include "population/creatures/waves/miner_trigger.h"
#include "population/templates/creature_layout.h"
#include "population/templates/creature_templates.h"

namespace game {
namespace {

constexpr float kHiddenDepth = 4.f;  // this far under the sea floor is out of sight
// Sinks an oyster's root slightly below the bottom of the water.
constexpr float kOysterDepth = 0.3f;
// The stretch of the mermaid's path along which she throws.
constexpr float kFirstThrow = 0.1f;
constexpr float kLastThrow = 0.75f;

// Scales each axis by itself. In water from (-10, -5) to (10, 5) the share (0.5, 0.25) is the
// place (0, -2.5). Shares are not clamped, so values outside 0 to 1 lie outside the water.
Vec2 PlaceIn(const Rect& water, Vec2 share) { return water.min + water.Size() * share; }

// Lists from several layouts are joined, so a name given twice contributes its creatures twice. An
// unknown name is reported on the map's own entry, which shows where the mistake is.
CreatureLayout ReadLayouts(const Json& names) {
  const Json known = Json::Load("config/creature_layouts.json");
  CreatureLayout all;
  for (const Json& name : names.Items()) {
    const Json entry = known[name.As<std::string>()];
    if (!entry) name.Fail("is not a creature layout");
    const auto layout = entry.As<CreatureLayout>();
    std::ranges::copy(layout.jellyfish, std::back_inserter(all.jellyfish));
    std::ranges::copy(layout.mines, std::back_inserter(all.mines));
    std::ranges::copy(layout.oysters, std::back_inserter(all.oysters));
    // There is room for one mermaid only: the last layout with a path wins, and one without a path
    // does not erase an earlier one.
    if (!layout.mermaid.path.empty()) all.mermaid = layout.mermaid;
  }
  return all;
}

// Makes the object that owns a kind's waves, and one specimen of the creature, switched off as it
// is created. The specimen stands for its kind in the list that the map receives, as the others
// are made from `sample`.
template <class Creator>
WaveCreator& AddCreator(Object& map, std::string name, std::string_view creaturePath) {
  Object& root = map.AddChild(std::move(name));
  auto& creator = root.Add<Creator>();
  creator.sample = Template::Load(creaturePath);
  Object& specimen = creator.sample.Instantiate(root, [](Object& copy) { copy.SetActive(false); });
  creator.specimen = specimen.Get<CreatureController>();
  return creator;
}

// Triggers are children of their creator. The place is set as a world position, and the three
// timing fields come from the Wave part that jellyfish and mine entries share.
template <class Trigger>
Trigger& AddTrigger(WaveCreator& creator, const CreatureLayout::Wave& timing, Vec2 place) {
  Object& root = creator.GetObject().AddChild("Trigger");
  root.SetPosition(place);
  auto& trigger = root.Add<Trigger>();
  trigger.wave = timing.wave;
  trigger.delayWhenStart = timing.delayWhenStart;
  trigger.delaySpawn = timing.delaySpawn;
  return trigger;
}

Ref<CreatureController> AddJellyfish(Object& map, const CreatureLayout& layout, const Rect& water) {
  auto& creator = AddCreator<JellyfishCreator>(map, "Jellyfish", "Creatures/jellyfish");
  for (const auto& each : layout.jellyfish) {
    // For `across` from 0.2 to 0.6 in water 20 wide, the centre is at share 0.4 and the zone is 8
    // wide. Share 0 puts it on the sea floor, and the hidden depth moves it 4 units below, so that
    // nothing appears in view.
    const Vec2 centre = PlaceIn(water, {(each.across.x + each.across.y) * 0.5f, 0.f}) - Vec2(0.f, kHiddenDepth);
    auto& trigger = AddTrigger<JellyfishTrigger>(creator, each, centre);
    const float width = (each.across.y - each.across.x) * water.Width();
    trigger.spawnZone = trigger.GetObject().Add<Collider>().SetBox({width, 0.5f});
    trigger.spawnZone->SetEnabled(false);  // only its rectangle is used
  }
  return creator.specimen;
}

Ref<CreatureController> AddMines(Object& map, const CreatureLayout& layout, const Rect& water) {
  auto& creator = AddCreator<MinerCreator>(map, "Mines", "Creatures/mine");
  for (const auto& each : layout.mines) {
    const Vec2 post = PlaceIn(water, each.at);
    auto& trigger = AddTrigger<MinerTrigger>(creator, each, post);
    trigger.minerSpawn = trigger.GetObject().AddChild("Spawn");
    // Straight below the post and out of sight: with the floor at -5, the spawn point is at -9. It
    // is set as a world position because its parent already stands at the post.
    trigger.minerSpawn->SetPosition(Vec2(post.x, water.min.y - kHiddenDepth));
  }
  return creator.specimen;
}

// Builds each oyster at once, without a creator, and returns the last as the example of its kind.
// The result is an unset reference when there are no oysters, which the caller rules out
// beforehand.
Ref<CreatureController> AddOysters(Object& map, const CreatureLayout& layout, const Rect& water) {
  Ref<CreatureController> last;
  for (const auto& each : layout.oysters) {
    Object& root = map.AddChild("Oyster");
    root.SetPosition(PlaceIn(water, {each.x, 0.f}) - Vec2(0.f, kOysterDepth));
    auto& oyster = BuildOyster(root);
    oyster.timeClose = each.timeClose;
    last = oyster.controller;
  }
  return last;
}

// Mirroring changes x only, so a share of 0.2 becomes 0.8, and keeps the order of the points. A
// path written from left to right is then swum from right to left.
engine::Spline& AddMermaidPath(MermaidTrigger& trigger, const CreatureLayout::Mermaid& layout, const Rect& water,
                               bool isMirrored) {
  std::vector<Vec2> points;
  points.reserve(layout.path.size());
  for (const Vec2& share : layout.path)
    points.push_back(PlaceIn(water, {isMirrored ? 1.f - share.x : share.x, share.y}));
  auto& path = trigger.GetObject().AddChild("Path").Add<engine::Spline>().SetPoints(points);
  for (int i = 0; i < layout.starfish; ++i) {
    // Spreads the throws evenly, with the first at 0.1 of the path and the last at 0.75. Of ten
    // starfish, number 3 has share 3/9 and is thrown at about 0.317. The divisor is one less than
    // the count so that both ends are used.
    const float share = engine::InverseLerp(0.f, static_cast<float>(layout.starfish - 1), static_cast<float>(i));
    path.AddTrigger(engine::Lerp(kFirstThrow, kLastThrow, share), {trigger, &MermaidTrigger::CreateStarFish});
  }
  // The end of the path reports completion, after the last throw at 0.75.
  path.AddTrigger(1.f, {trigger, &MermaidTrigger::LevelComplete});
  return path;
}

// Both paths are always built; `rightToLeft` is only passed on to the trigger.
void AddMermaid(Object& map, const CreatureLayout::Mermaid& layout, const Rect& water) {
  auto& trigger = BuildMermaid(map.AddChild("MermaidTrigger"));
  trigger.rightToLeft = layout.rightToLeft;
  trigger.leftToRightSpline = AddMermaidPath(trigger, layout, water, false);
  trigger.rightToLeftSpline = AddMermaidPath(trigger, layout, water, true);
}

}  // namespace

// Kinds without entries are skipped entirely, so no creator or specimen is made for them and the
// result can be empty.
std::vector<Ref<CreatureController>> BuildMapCreatures(Object& map, const Json& layouts, const Rect& water) {
  const CreatureLayout layout = ReadLayouts(layouts);
  std::vector<Ref<CreatureController>> touchable;
  if (!layout.jellyfish.empty()) touchable.push_back(AddJellyfish(map, layout, water));
  if (!layout.mines.empty()) touchable.push_back(AddMines(map, layout, water));
  if (!layout.oysters.empty()) touchable.push_back(AddOysters(map, layout, water));
  if (!layout.mermaid.path.empty()) AddMermaid(map, layout.mermaid, water);
  return touchable;
}

}  // namespace game
