#pragma once

namespace game {

/// The ways in which an enemy fish can move.
enum class EnemyMoveType { Random = 0, DreamTekSpline = 1, Barracuda = 2, GoldenFish = 3, Flock = 4 };

}  // namespace game
