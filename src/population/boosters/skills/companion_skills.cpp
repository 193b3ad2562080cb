/*
 * Releases the pooled companions behind three boosters and hands them their targets and timing.
 * The skills find the fish or the player through GameEvent, take the companion from the skill's
 * sample, and start it with SetUp. After that the companion runs by itself, and the skill just
 * shows the button's impact.
 */
#include "population/boosters/skills/companion_skills.h"

#include "engine/render/camera.h"
#include "foundation/pool/pool_system_no_singleton.h"
#include "level/fish/main_character.h"
#include "level/game_event.h"
#include "population/boosters/companions/loony_lure_attract.h"
#include "population/boosters/companions/shield_fish.h"
#include "population/boosters/companions/shrink_missle.h"
#include "population/map/map_in_game_config.h"

namespace game {
namespace {

constexpr float kMissileSpeed = 15.f;
constexpr float kMissileTurnRate = 500.f;
constexpr float kLureMargin = 5.f;  // beyond the view where it starts, and beyond the spawn zone where it ends
constexpr float kLureLeastRise = 1.5f;
constexpr float kLureMostRise = 4.f;

}  // namespace

void B_Shrink::Affect() {
  for (const auto& fish : GameEvent::OnGetTargetBigger()) {
    // The buff is added before the missile starts, because the missile removes the same buff when
    // it ends.
    fish->AddBuff(BuffDefine::Shrink);
    Object& missile = PoolSystemNoSingleton::RequireObjectAt(Sample(), Vec3(Vec2(Origin()), 0.f));
    missile.Get<ShrinkMissle>()->SetUp(fish, kMissileSpeed, kMissileTurnRate);
  }
  ShowButtonImpact();
}

void B_ShieldFish::Affect() {
  const auto player = GameEvent::OnGetTargetBoosterShieldFish();
  // Without a sample or a player no guardian appears, but the button's impact is still shown.
  if (Sample() && player) PoolSystemNoSingleton::RequireObject<ShieldFish>(Sample())->SetUp(*player);
  ShowButtonImpact();
}

void B_LoonyLure::Affect() {
  const Rect view = engine::Camera::Main()->View().Grown(kLureMargin);
  const bool startsRight = Random::Range(0, 100) % 2 == 0;
  // Without a pickup there is no height to take over, so the lure starts at height 0.
  const Vec3 start(startsRight ? view.max.x : view.min.x, Booster() ? Origin().y : 0.f, 0.f);
  Object& lure = PoolSystemNoSingleton::RequireObjectAt(Sample(), start);

  const auto map = MapInGameConfig::Instance();
  // The goal lies on the side opposite the start. A lure that starts on the right and draws x =
  // -20 in the left zone ends at -25, past the zone's edge.
  const float endX = startsRight ? map->RandomPointInLeftSpawnZone().x - kLureMargin
                                 : map->RandomPointInRightSpawnZone().x + kLureMargin;
  // The end is 1.5 to 4 units above the start, so the path always climbs.
  const Vec3 end(endX, start.y + Random::Range(kLureLeastRise, kLureMostRise), 0.f);
  lure.Get<LoonyLureAttract>()->SetUp(end, Duration(), GameEvent::OnGetTargetBigger());
  ShowButtonImpact();
}

}  // namespace game
