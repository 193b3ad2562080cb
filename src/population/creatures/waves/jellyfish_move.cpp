#include "population/creatures/waves/jellyfish_move.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "level/anim/spine_anim.h"
#include "level/eating/fish_body.h"
#include "level/fish/fish.h"
#include "population/creatures/creature_controller.h"
#include "population/creatures/waves/jellyfish_trigger.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kFadeShare = 0.25f;  // of the last stroke
// More fish than a level holds at once (23 enemies and the player's), so that a sting needs no memory.
constexpr std::size_t kStungAtOnce = 32;

}  // namespace

void C_JellyfishMove::Enable(const std::any& data) {
  const auto& setUp = std::any_cast<const JellyfishTrigger::SetUpData&>(data);
  jellyFishTrigger = setUp.trigger;
  dicStunCache.reserve(kStungAtOnce);
  Controller()->GetObject().SetPosition(Vec3(setUp.startPos, 0.f));
  Anim()->eventActive = {this, [this](const engine::AnimationEvent& event) {
                           if (event.name == "Move") Stroke();
                         }};
}

void C_JellyfishMove::Hide() {
  Tween::KillOf(this);  // two strokes may overlap
  Anim()->anim->SetAlpha(1.f);
}

void C_JellyfishMove::Stroke() {
  const auto map = MapInGameConfig::Instance();
  if (!Controller()->IsActived() || !map) return;
  const Vec2 from = Controller()->rigid->Position();
  const float seconds = jellyFishTrigger->timeMovement;
  const float to = from.y + seconds - Random::Range(-1.f, 1.f);
  const float limit = map->LimitTop();
  // The top of a map is in view, and may be the surface: the last stroke stops there, and the jellyfish fades away.
  const auto rise = [this, x = from.x, limit](float y) {
    Controller()->IsActived() ? Controller()->rigid->MovePosition({x, std::min(y, limit)}) : Hide();
  };
  const Tween stroke = Tween::Value(this, from.y, to, seconds, rise).Ease(Ease::OutQuint);
  if (to < limit) return;
  stroke.OnComplete(whenRisen);
  Tween::Value(this, 1.f, 0.f, seconds * kFadeShare, [this](float alpha) {
    Anim()->anim->SetAlpha(alpha);
  }).Delay(seconds * (1.f - kFadeShare));
}

void C_JellyfishMove::Leave() {
  Controller()->Hide();
  jellyFishTrigger->CheckCanSpawn();  // last: it may reuse this jellyfish, which ends this strategy
}

void C_JellyfishMove::TriggerEnter(Collider& other) {
  const auto fish = FishBody::FishOf(other);
  if (!fish || fish->IsState(FishStateType::EndLevel) || fish->IsState(FishStateType::Eaten)) return;
  Sting(*fish);
  if (fish->isMain) Controller()->ReportMeeting();
}

void C_JellyfishMove::Sting(Fish& fish) {
  const auto id = fish.GetObject().Id();
  const double now = Time::Now();
  // A sting as long ago as the countdown holds nothing back, so its place serves the next fish.
  std::erase_if(dicStunCache, [&](const LastSting& each) { return now - each.at >= jellyFishTrigger->stunCountdown; });
  const bool isTooSoon = std::ranges::find(dicStunCache, id, &LastSting::fish) != dicStunCache.end();
  if (isTooSoon || fish.IsState(FishStateType::Jump)) return;
  fish.AddTimedBuff(BuffDefine::Stun, 0.f, jellyFishTrigger->stunDuration);
  dicStunCache.push_back({id, now});
}

}  // namespace game
