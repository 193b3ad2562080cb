/*
 * Runs the mermaid's passage over the map. The show event puts her at the start of her path and
 * starts a routine that stops her for a pose and then lets her go on. Starfish thrown on the way
 * are remembered, so that a restart can remove them along with her.
 */
#include "population/creatures/mermaid/mermaid_trigger.h"

#include <utility>

#include "data/database.h"
#include "engine/nav/spline_follower.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/game_event.h"
#include "population/creatures/creature_book.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/mermaid/booster_mermaid_controller.h"

namespace game {
namespace {

// Real seconds.
constexpr float kEntranceSeconds = 0.5f;
constexpr float kPoseSeconds = 1.5f;

}  // namespace

void MermaidTrigger::OnStart() {
  GameEvent::OnShowMermaid->Add(this, &MermaidTrigger::Appear);
  GameEvent::OnLevelRestart->Add(this, &MermaidTrigger::Leave);
  // She is hidden from the start, until the show event comes.
  Leave();
  CreatureBook::WatchFor(controller->nameCreature);
}

void MermaidTrigger::Appear() {
  // The count is shared by all starfish, so it goes back to 1 for each passage; otherwise the
  // ranks of the last one would carry on.
  BoosterMermaidController::starFishCounter = 1;
  model->SetLocalAngles({0.f, rightToLeft ? 180.f : 0.f, 0.f});
  engine::SplineFollower& follower = *controller->spline;
  // The path has to be chosen before the follower is put at its start, since the position copied
  // to her below is read from it.
  follower.spline = rightToLeft ? rightToLeftSpline : leftToRightSpline;
  follower.SetPercent(0.f);
  controller->GetObject().SetPosition(follower.Position());
  controller->GetObject().SetActive(true);
  controller->SetUp();
  StartRoutine(ShowHerself());
}

void MermaidTrigger::Leave() {
  // A routine left waiting would switch her follower on again after she has been hidden.
  StopRoutines();
  if (vfxObj) vfxObj->SetActive(false);
  controller->Hide();
  // A starfish still in the water would score, and count for the league, in the attempt that follows.
  for (const auto& each : std::exchange(thrown, {})) {
    if (each) each->SetActive(false);
  }
}

Routine MermaidTrigger::ShowHerself() {
  // She swims for 0.5 seconds and poses for 1.5, so she moves on 2 real seconds after she
  // appeared.
  co_await RealSeconds(kEntranceSeconds);
  controller->spline->SetEnabled(false);
  if (vfxObj) vfxObj->SetActive(true);
  GameEvent::OnArielIndicator(model);

  co_await RealSeconds(kPoseSeconds);
  controller->spline->SetEnabled(true);
  Database::Tracking(AnalyticsEventDefine::mermaid_appear, AnalyticsValues::Player());
}

void MermaidTrigger::CreateStarFish() {
  Object& one = PoolSystemNoSingleton::RequireObjectAt(starfish, spawnPoint->Position());
  one.Get<BoosterMermaidController>()->Setup(controller->nameCreature);
  thrown.emplace_back(one);
}

void MermaidTrigger::LevelComplete() { GameEvent::OnLevelEnd(); }

}  // namespace game
