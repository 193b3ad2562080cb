/*
 * Drives an oyster by a timer that switches between closing and a weighted choice of openings.
 * Each change starts a clip, whose end calls back to settle into an idle loop and, after a
 * closing, to hide the pearls. The bite does not come from the timer but from an event inside the
 * clip, so it keeps time with the picture. Both the timer and the bite stop while the level is
 * complete.
 */
#include "population/creatures/oyster/oyster_trigger.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "level/game_event.h"
#include "population/creatures/creature_book.h"
#include "population/creatures/creature_controller.h"

namespace game {
namespace {

constexpr std::uint32_t kFishLayers = 1u << FishBody::kEnemyLayer | 1u << FishBody::kPlayerLayer;
constexpr int kLargestPrey = 6;  // level

void ShowPearl(Object& pearl, Object& otherPearl) {
  pearl.SetLocalScale(0.f);  // the bone that it follows grows it
  pearl.SetActive(true);
  otherPearl.SetActive(false);
}

}  // namespace

void OysterTrigger::OnStart() {
  // The clip decides when to bite: its "Eat" event leads to the snap, unless the level has been
  // won.
  anim->eventActive = {this, [this](const engine::AnimationEvent& event) {
                         if (event.name == "Eat" && !isLevelComplete) Snap();
                       }};
  Close();
  CreatureBook::WatchFor(controller->nameCreature);
  GameEvent::OnLevelComplete->Add(this, [this] { isLevelComplete = true; });
  GameEvent::OnLevelRestart->Add(this, [this] { isLevelComplete = false; });
}

void OysterTrigger::OnUpdate() {
  if (isLevelComplete) return;
  timeCloseCounter += Time::Delta();
  if (timeCloseCounter < timeClose) return;
  // Each opening state counts as open, so whichever was drawn, the next change is a closing.
  State() == OysterState::Close ? Open() : Close();
  timeCloseCounter = 0.f;
}

void OysterTrigger::Close() {
  const auto closing = std::ranges::find(oysterAnim, OysterState::Close, &OysterAnim::state);
  if (closing == oysterAnim.end()) return Fault("{} has no way to close", GetObject().Path());
  curAnim = *closing;
  // The state changes at once, but the pearls stay until the clip ends and `whenShut` runs.
  anim->PlayAnim(curAnim.spineAnim, 0, false, 1.f, whenShut);
}

void OysterTrigger::Shut() {
  whitePearl->SetActive(false);
  blackPearl->SetActive(false);
  Rest();
}

void OysterTrigger::Open() {
  const OysterAnim* choice = DrawChoice();
  // Without a choice the state stays `Close`, so it tries to open again after another `timeClose`.
  if (!choice) return;
  curAnim = *choice;
  // First the clip: starting it finishes a closing that is still under way, which hides the pearls.
  anim->PlayAnim(curAnim.spineAnim, 0, false, 1.f, whenOpened);
  // `State()` already tells the new choice here. `OpenNothing` matches neither line and leaves
  // both pearls hidden.
  if (State() == OysterState::OpenWhitePearl) ShowPearl(*whitePearl, *blackPearl);
  if (State() == OysterState::OpenBlackPearl) ShowPearl(*blackPearl, *whitePearl);
}

const OysterTrigger::OysterAnim* OysterTrigger::DrawChoice() const {
  float total = 0.f;
  for (const auto& choice : oysterAnim) total += choice.weight;
  // Each choice owns a stretch as long as its weight. With weights 50, 30 and 20, a draw of 60 is
  // not below 50 but is below 80, so the second is taken. A draw equal to the total matches none
  // and gives null. A choice of weight 0 has no stretch and is not drawn.
  const float draw = Random::Range(1.f, total);
  float sum = 0.f;
  for (const auto& choice : oysterAnim) {
    sum += choice.weight;
    if (draw < sum) return &choice;
  }
  return nullptr;
}

void OysterTrigger::Rest() {
  // Serves both callbacks: the idle loop has to match the clip that has just ended, which
  // `curAnim` still holds.
  anim->PlayAnim(curAnim.spineAnim == SpineAnimType::suck ? SpineAnimType::idle_2 : SpineAnimType::idle, 0, true);
}

void OysterTrigger::Snap() {
  const Vec2 centre = cirCollider->Bounds().Center();
  for (const auto& collider : engine::Physics::OverlapCircleAll(centre, kSnapRadius, kFishLayers)) {
    const auto fish = FishBody::FishOf(*collider);
    // Level 6 is still swallowed and level 7 is spared, as is an invisible fish of whatever level.
    if (!fish || fish->IsHaveBuff(BuffDefine::Invisible) || fish->Level() > kLargestPrey) continue;
    fish->BeingEaten(*fishCollide);
    if (fish->isMain) vfxEatSample->SetActive(true);
  }
}

void OysterTrigger::PlayVfxEatPearl(const Vec3& position, bool isBlack) {
  Object& effect = isBlack ? *vfxBlackPearl : *vfxWhitePearl;
  effect.SetPosition(position);
  effect.SetActive(true);
}

}  // namespace game
