/*
 * Registers a template for each configured school of fish. Building one creates a shared target, a
 * path follower that goes back and forth, and the members, which start switched off.
 */
#include "population/templates/flock_templates.h"

#include "engine/assets/json.h"
#include "level/fish/enemy_controller.h"
#include "level/templates/fish_templates.h"
#include "population/flocks/flock_controller.h"

namespace game {
namespace {

void BuildFlock(Object& root, const std::string& species, const Json& settings) {
  auto& flock = root.Add<FlockController>();
  flock.schoolBonusLocalize.localizedContent = "schools.bonus";
  flock.target = root.AddChild("Target");
  flock.splineFollow = root.AddChild("Follower").Add<engine::SplineFollower>();
  flock.splineFollow->wrap = engine::SplineWrap::PingPong;

  const auto spacing = settings["spacing"].As<float>();
  const auto members = settings["members"].As<int>();
  // The leader is the first agent, so an empty school would have none to take; a single fish is
  // refused as well.
  if (members < 2) settings["members"].Fail("is too few for a school");
  flock.Radius = spacing;
  for (int i = 0; i < members; ++i) {
    Object& member = root.AddChild(species);
    // Fish and agents are appended together, so an index means the same member in both lists.
    flock.fishes.emplace_back(BuildEnemy(member, species, flock));
    flock.Agents.emplace_back(member.Add<engine::NavAgent>())->spacing = spacing;
    member.SetActive(false);
  }
  flock.Leader = flock.Agents.front();
}

}  // namespace

void RegisterFlocks(Catalog& catalog) {
  for (const auto& school : Json::Load("config/flocks.json").Members()) {
    catalog.AddTemplate("Flocks/" + school.first,
                        [school](Object& root) { BuildFlock(root, school.first, school.second); });
  }
}

}  // namespace game
