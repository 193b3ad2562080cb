/*
 * Hosts a creature's movement strategy and lets a suck cone interrupt it. SetUp creates the
 * strategy and ends in the active state; BeingSuck leaves that state, and Release returns to it.
 * While the cone holds the creature, updates pull it instead of running the strategy.
 */
#include "population/creatures/creature_controller.h"

#include "engine/nav/spline_follower.h"
#include "level/eating/field_of_view.h"
#include "level/fish/fish.h"
#include "level/game_event.h"
#include "population/creatures/creature_book.h"

namespace game {
namespace {

constexpr float kLongestSuck = 1.f;  // seconds

}  // namespace

void CreatureController::SetUp(const std::any& data) {
  if (spline) spline->SetEnabled(false);
  move = CreatureMoveFactory::GetCreatureMove(moveType);
  if (move) {
    move->SetController(this);
    move->SetAnim(spineAnim);
    move->Enable(data);
  }
  // Also clears a cone and suck time left over from an earlier life.
  Release();
}

void CreatureController::BeingSuck(FieldOfView& cone) {
  // Being pulled clears isActived, so a second cone cannot take over and the time already spent is
  // not restarted.
  if (!isCanBeSucked || !isActived) return;
  targetEat2 = cone;
  isActived = false;
}

void CreatureController::Hide() {
  if (move) move->Hide();
  GetObject().SetActive(false);
}

void CreatureController::ForceTrigger() {
  // The local copy keeps the strategy alive if the call leads to SetUp, which replaces move.
  if (const auto running = move) running->ForceTrigger();
}

void CreatureController::ReportMeeting() const {
  CreatureBook::UnlockByTouch(nameCreature, nameAnalytic);
  GameEvent::OnAddReportAnalytics(nameAnalytic);
}

void CreatureController::OnUpdate() {
  if (targetEat2) SuckStep();
  if (isActived && move) move->UpdateMove();
}

void CreatureController::OnTriggerEnter(Collider& other) {
  if (const auto running = move) running->TriggerEnter(other);
}

void CreatureController::SuckStep() {
  timeSuck += Time::Delta();
  const Fish& sucker = *targetEat2->parent;
  const Vec2 position = GetObject().Position2D();
  // Whichever comes first ends the pull, and the creature stays where it was dragged. Even
  // reaching the mouth just frees it.
  if (timeSuck >= kLongestSuck || sucker.Hp() <= 0 || targetEat2->HasSwallowed(position)) return Release();
  const float step = targetEat2->speedSucked * Time::Delta();
  GetObject().SetPosition(engine::MoveTowards(position, sucker.GetObject().Position2D(), step));
}

void CreatureController::Release() {
  targetEat2 = nullptr;
  timeSuck = 0.f;
  isActived = true;
}

}  // namespace game
