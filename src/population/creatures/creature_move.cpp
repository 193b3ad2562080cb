/*
 * Turns a move type into a newly made strategy, which the caller owns.
 */
#include "population/creatures/creature_move.h"

#include "population/creatures/mermaid/mermaid_move.h"
#include "population/creatures/waves/jellyfish_move.h"
#include "population/creatures/waves/miner_move.h"

namespace game {

std::unique_ptr<ICreatureMove> CreatureMoveFactory::GetCreatureMove(CreatureMoveType type) {
  switch (type) {
    case CreatureMoveType::Mermaid: return std::make_unique<C_MermaidMove>();
    case CreatureMoveType::Miner: return std::make_unique<C_MinerMove>();
    case CreatureMoveType::Jellyfish: return std::make_unique<C_JellyfishMove>();
    // `Root` leaves the switch for the null below, so a caller has to check what it gets before
    // using it.
    case CreatureMoveType::Root: break;
  }
  return nullptr;
}

}  // namespace game
