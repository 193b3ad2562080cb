#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace game {

class EnemyController;
class Fish;

/// The small steps that the movement strategies share.
namespace MoveRules {

inline bool FlipCoin() { return Random::Range(0, 2) == 0; }

/// Puts the fish at a random point of the left or the right spawn zone.
void PlaceInSpawnZone(EnemyController& fish);
/// Asks for the off-screen arrow, if the fish is one to warn of.
void Warn(EnemyController& fish);
/// The unit vector from one fish to another.
Vec2 Towards(const Fish& from, const Fish& to);
/// The speed of a fleeing fish that matches the player's, which half of them do in later levels.
std::optional<float> DrawSpeedFromPlayer();

}  // namespace MoveRules
}  // namespace game
