/*
 * Maps each movement type to a newly made strategy that the caller owns; _Fish is still unset and
 * must be filled in before Enable().
 */
#include "population/movement/enemy_move.h"

#include "population/movement/barracuda_move.h"
#include "population/movement/flock_move.h"
#include "population/movement/golden_fish_move.h"
#include "population/movement/path_move.h"
#include "population/movement/random_move.h"

namespace game {

std::unique_ptr<IEnemyMove> EnemyMoveFactory::GetEnemyMove(EnemyMoveType type) {
  switch (type) {
    case EnemyMoveType::Random: return std::make_unique<E_RandomMove>();
    case EnemyMoveType::DreamTekSpline: return std::make_unique<E_DreamTekMove>();
    case EnemyMoveType::Barracuda: return std::make_unique<E_BarracudaMove>();
    case EnemyMoveType::GoldenFish: return std::make_unique<E_GoldenFishMove>();
    case EnemyMoveType::Flock: return std::make_unique<E_FlockMove>();
  }
  // Reached only by a number cast to the enumeration, so callers with unchecked values must test
  // for null.
  return nullptr;
}

}  // namespace game
