/*
 * Small helpers shared by the movement strategies: placing a fish, announcing it, finding a
 * direction and drawing a speed.
 */
#include "population/movement/move_rules.h"

#include "data/save/user_save_data.h"
#include "engine/physics/body.h"
#include "level/fish/enemy_controller.h"
#include "level/fish/main_character.h"
#include "level/game_controller.h"
#include "level/game_event.h"
#include "level/in_game_define.h"
#include "population/map/map_in_game_config.h"

namespace game::MoveRules {
namespace {

// Shares of the player's speed.
constexpr float kSlowestFlight = 0.5f;
constexpr float kFastestFlight = 1.1f;

}  // namespace

void PlaceInSpawnZone(EnemyController& fish) {
  fish.GetObject().SetPosition(Vec3(MapInGameConfig::Instance()->RandomPointInSpawnZone(fish.facingRight), 0.f));
}

void Warn(EnemyController& fish) {
  if (fish.ShowWarning()) GameEvent::OnIndicator(Ref<Fish>(fish));
}

Vec2 Towards(const Fish& from, const Fish& to) {
  return engine::Normalized(to.rigid->Position() - from.rigid->Position());
}

// Empty means that the caller has to choose a speed itself: on one side of the coin flip, outside
// a level, or up to LevelRunAway. Otherwise a player's speed of 4 gives between 2 and 4.4. The
// level is tested before MainChar() is reached through it.
std::optional<float> DrawSpeedFromPlayer() {
  const auto level = GameController::Ins();
  if (FlipCoin() || !level || UserSaveData::Ins()->curLevel <= InGameDefine::LevelRunAway) return std::nullopt;
  return level->MainChar()->curSpeed * Random::Range(kSlowestFlight, kFastestFlight);
}

}  // namespace game::MoveRules
